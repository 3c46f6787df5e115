// The base of every area object: the window's services and the settings
// readers every area uses, so an area's members read as plainly as the
// window's did. An area object is made by the window, lives as long as it
// and runs on the GUI thread.
#pragma once

#include "config/config_store.h"
#include "core/json.h"
#include "area/window_services.h"

#include <optional>
#include <string_view>

// The whole-window tests read and set an area's state directly.
#define TAVRIN_AREA_TESTS                \
    friend class ::TestMainWindow;       \
    friend class ::TestPlaybackWindow;   \
    friend class ::TestPlaybackE2E;      \
    friend class ::PlaylistWindowTest;   \
    friend class ::TestSidebarWindow;    \
    friend class ::TestListsWindow;      \
    friend class ::PreferencesWindowTest; \
    friend class ::TestGuideWindow;      \
    friend class ::TestPipWindow;        \
    friend class ::TestStreamInfoWindow; \
    friend class ::TestControlsWindow;   \
    friend class ::TestControlsFilter;   \
    friend class ::TestManagerWindow;    \
    friend class ::TestMenusWindow;      \
    friend class ::TestThemeWindow;      \
    friend class ::TestGuideDisplay;     \
    friend class ::TestTvGuideWindow;    \
    friend class ::TestMultiviewWindow;  \
    friend class ::TestXtreamWindow;     \
    friend class ::TestHelpWindow;       \
    friend class ::TestKeysWindow;       \
    friend class ::TestCleanupWindow;    \
    friend class ::TestUpdatesWindow;    \
    friend class ::TestParentalDoors;    \
    friend class ::TestWiring;           \
    friend class ::WiringFixture;        \
    friend struct ::SidebarBench;        \
    friend struct ::XtreamBench

class TestMainWindow;
class TestPlaybackWindow;
class TestPlaybackE2E;
class PlaylistWindowTest;
class TestSidebarWindow;
class TestListsWindow;
class PreferencesWindowTest;
class TestGuideWindow;
class TestPipWindow;
class TestStreamInfoWindow;
class TestControlsWindow;
class TestControlsFilter;
class TestManagerWindow;
class TestMenusWindow;
class TestThemeWindow;
class TestGuideDisplay;
class TestTvGuideWindow;
class TestMultiviewWindow;
class TestXtreamWindow;
class TestHelpWindow;
class TestKeysWindow;
class TestCleanupWindow;
class TestUpdatesWindow;
class TestParentalDoors;
class TestWiring;
class WiringFixture;
struct SidebarBench;
struct XtreamBench;

namespace window {

class Area {
public:
    explicit Area(WindowServices& services) : w_(services) {}
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

protected:
    ~Area() = default;

    WindowServices& services() const { return w_; }
    Ui& ui() const { return w_.ui(); }
    QWidget* window_widget() const { return w_.window_widget(); }
    config::ConfigStore& settings() const { return w_.settings(); }
    Json& config() const { return w_.settings().config; }

    bool _get_config_bool(std::string_view key, bool default_value = false) const {
        return w_.settings()._get_config_bool(key, default_value);
    }
    std::optional<double> _get_config_number(std::string_view key,
                                             std::optional<double> default_value = std::nullopt) const {
        return w_.settings()._get_config_number(key, default_value);
    }
    Json _get_config_dict(std::string_view key) const { return w_.settings()._get_config_dict(key); }
    Json _get_config_list(std::string_view key) const { return w_.settings()._get_config_list(key); }
    void _update_config_value(std::string_view key, Json value, bool immediate = false) const {
        w_.settings()._update_config_value(key, std::move(value), immediate);
    }

private:
    WindowServices& w_;
};

}  // namespace window
