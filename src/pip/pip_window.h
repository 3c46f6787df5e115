// PiPWindow: the small frameless, always-on-top window that borrows the main
// video widget (with its running player) while picture-in-picture is on. It
// moves and resizes itself, keeping the video's proportions, and reports the
// wish to leave through `closed` and `restore_requested`; it never decides
// anything about playback. A top-level window without parent, owned by the
// picture-in-picture area; GUI thread.
#pragma once

#include "pip/geometry.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class QPushButton;
class QTimer;
class QVBoxLayout;

class PiPWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = pip::MIN_WIDTH;
    static constexpr int MIN_HEIGHT = pip::MIN_HEIGHT;
    static constexpr int DEFAULT_WIDTH = pip::DEFAULT_WIDTH;
    static constexpr int DEFAULT_HEIGHT = pip::DEFAULT_HEIGHT;

    explicit PiPWindow(QWidget* main_window);

    void set_video_widget(QWidget* widget);
    QWidget* take_video_widget();
    void set_title(const QString& title);
    void apply_video_aspect();

    QWidget* main_window = nullptr;
    QWidget* video_container = nullptr;
    QVBoxLayout* video_layout = nullptr;
    QPushButton* close_btn = nullptr;
    QTimer* _hover_timer = nullptr;

Q_SIGNALS:
    void closed();
    void restore_requested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TestPipWindow;

    void _setup_window();
    void _setup_ui();
    void _position_close_button();
    bool _pointer_inside() const;
    void _update_close_button_visibility();
    void _on_close();
    std::optional<QString> _get_resize_edge(QPoint pos) const;
    void _apply_edge_cursor(QWidget* widget, QPoint pos);
    void _do_resize(QPoint global_pos);
    QSize _constrain_to_aspect(int width, int height, const QString& edge) const;
    double _video_aspect() const;
    void _start_resize(const QString& edge, QPoint global_pos);

    std::optional<QPoint> _drag_pos;
    bool _resizing = false;
    std::optional<QString> _resize_edge;
    QPoint _resize_start_pos;
    QRect _resize_start_geo;
};
