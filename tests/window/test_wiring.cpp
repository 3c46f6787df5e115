// The areas' events and who follows them, in the real window: for each event
// the effects of its followers are recorded as they happen, and their order
// is the order the window promises.
#include "epg/guide.h"
#include "window/main_window.h"
#include "window/ui.h"

#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QAction>
#include <QEvent>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Calls `on_hide` when the watched widget is hidden.
class HideProbe : public QObject {
public:
    HideProbe(QWidget* widget, std::function<void()> on_hide) : QObject(widget), on_hide_(std::move(on_hide)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) on_hide_();
        return false;
    }

private:
    std::function<void()> on_hide_;
};

}  // namespace

class TestWiring : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<MainWindow> w_;
    QStringList effects_;

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        w_ = support::window_without_video();
        w_->resize(1200, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        effects_.clear();
    }

    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        home_.reset();
    }

    // A context cleared while the side panel shows: the guide stores it and
    // closes its panel, then the View menu's entry follows.
    void live_context_changed() {
        epg::Guide& g = w_->guide();
        g._set_current_live_epg(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}});
        QVERIFY(w_->ui().tvGuideAction->isEnabled());
        w_->ui().epgPanel->show();
        QVERIFY(w_->ui().epgPanel->isVisible());
        new HideProbe(w_->ui().epgPanel, [this] { effects_ << QStringLiteral("panel hidden"); });
        connect(w_->ui().tvGuideAction, &QAction::changed, this, [this] {
            effects_ << (w_->ui().tvGuideAction->isEnabled() ? QStringLiteral("entry on") : QStringLiteral("entry off"));
        });
        connect(&g, &epg::Guide::liveContextChanged, this, [this](const epg::LiveContext& context) {
            effects_ << (context.present ? QStringLiteral("announced") : QStringLiteral("announced none"));
        });
        g._set_current_live_epg(nullptr);
        QCOMPARE(effects_, (QStringList{"panel hidden", "entry off", "announced none"}));
        effects_.clear();
        g._set_current_live_epg(Json{{"stream_id", 8}, {"account", {{"name", "Acc"}}}, {"channel_name", "Sport"}});
        QCOMPARE(effects_, (QStringList{"entry on", "announced"}));
        QCOMPARE(g.live_context().channel_name, QStringLiteral("Sport"));
        QVERIFY(g.live_context().xtream_live);
    }
};

QTEST_MAIN(TestWiring)
#include "test_wiring.moc"
