// What an area of the player may ask of the main window: the settings store,
// the widgets, the video widget and the other areas' objects. The window
// implements it; tests may hand an area the real window. Only an interface:
// including it links nothing. GUI thread only.
#pragma once

class QWidget;

namespace config {
class ConfigStore;
}
namespace player {
class MPVWidget;
class MpvPlayer;
}  // namespace player

namespace cleanup { class Cleanup; }
namespace controls { class Controls; }
namespace epg { class Guide; }
namespace help { class Help; }
namespace lists { class Lists; }
namespace manager { class Manager; }
namespace menus { class Menus; }
namespace multiview { class MultiView; }
namespace pip { class Pip; }
namespace playback { class Playback; }
namespace playlists { class Playlists; }
namespace preferences { class Preferences; }
namespace sidebar { class Sidebar; }
namespace streaminfo { class StreamInfo; }
namespace theme { class Theme; }
namespace tvguide { class TvGuide; }
namespace updates { class Updates; }
namespace xtream { class Xtream; }

namespace window {

struct Ui;

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // The top-level window: parent of dialogs and menus.
    virtual QWidget* window_widget() = 0;
    // Parent of a message about the saved sources: the Playlist Manager
    // while it is open, where the user asked, else the top-level window.
    virtual QWidget* sources_prompt_parent() = 0;
    virtual config::ConfigStore& settings() = 0;
    virtual Ui& ui() = 0;
    // A new main video widget with the window's arguments, look and
    // connections (the network settings replace the widget); its player is
    // made once it sits in its final place.
    virtual player::MPVWidget* _make_video_widget() = 0;

    virtual playlists::Playlists& playlists() = 0;
    virtual sidebar::Sidebar& sidebar() = 0;
    virtual playback::Playback& playback() = 0;
    virtual controls::Controls& controls() = 0;
    virtual menus::Menus& menus() = 0;
    virtual theme::Theme& theme() = 0;
    virtual epg::Guide& guide() = 0;
    virtual tvguide::TvGuide& tvguide() = 0;
    virtual xtream::Xtream& xtream() = 0;
    virtual manager::Manager& manager() = 0;
    virtual preferences::Preferences& preferences() = 0;
    virtual lists::Lists& lists() = 0;
    virtual multiview::MultiView& multiview() = 0;
    virtual pip::Pip& pip() = 0;
    virtual streaminfo::StreamInfo& streaminfo() = 0;
    virtual help::Help& help() = 0;
    virtual cleanup::Cleanup& cleanup() = 0;
    virtual updates::Updates& updates() = 0;
};

}  // namespace window
