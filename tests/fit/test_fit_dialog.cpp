// The fit scroll area's size reports and dialog wrapping, ending with a form
// far taller than a 1024×600 screen that must stay reachable with its buttons
// in view. Runs on the offscreen screens of screens.json.
#include "fit/screen_fit.h"
#include "fit_widgets.h"
#include "offscreen_screens.h"

#include <QtTest>
#include <QtWidgets>

using namespace fit;
using namespace fit_test;

namespace {

// Content whose height depends on its width; remembers the width asked for.
class Wrapping : public QWidget {
public:
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        asked = width;
        return 30000 / std::max(width, 1);
    }
    QSize sizeHint() const override { return {300, 100}; }
    mutable int asked = -1;
};

// A style that gives layouts no uniform vertical spacing.
class NoSpacingStyle : public QProxyStyle {
public:
    NoSpacingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_LayoutVerticalSpacing)
            return -1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

FitScrollArea* area_of(QWidget* dialog) {
    return dialog->findChild<FitScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

QVBoxLayout* footer_row(QWidget* dialog) {
    QLayout* outer = dialog->layout();
    if (!outer || outer->count() < 2)
        return nullptr;
    return qobject_cast<QVBoxLayout*>(outer->itemAt(1)->layout());
}

// A dialog with a vertical box: margins 11, spacing 6, two rows of content.
struct PlainDialog {
    PlainDialog() {
        layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(11, 11, 11, 11);
        layout->setSpacing(6);
        layout->addWidget(new QLabel("Name"));
        layout->addWidget(new QLineEdit);
    }
    QDialog dialog;
    QVBoxLayout* layout;
};

}  // namespace

Q_DECLARE_METATYPE(fit::Squeeze)

class TestFitDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void new_area_and_scroll_page();
    void size_reports_data();
    void size_reports();
    void frame_adds_to_extras();
    void height_for_width_only_unsqueezed();
    void area_without_content_answers_as_base();

    void wraps_without_footer();
    void footer_widget_keeps_margins_and_gap();
    void footer_order_alignment_and_layouts();
    void form_button_box_moves_below();
    void style_without_vertical_spacing_gives_no_gap();
    void wraps_once_and_only_what_it_should();

    void tall_form_scrolls_on_small_screen();
};

void TestFitDialog::init() {
    QVERIFY(screen_named("main") && screen_named("side"));
    QCursor::setPos(screen_named("main")->geometry().center());
}

void TestFitDialog::cleanup() {
    set_screens(default_screens());
}

void TestFitDialog::new_area_and_scroll_page() {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    std::unique_ptr<FitScrollArea> area(scroll_page(page));
    QCOMPARE(area->parent(), nullptr);
    QCOMPARE(area->widget(), page);
    QVERIFY(!page->autoFillBackground());
    QVERIFY(!area->viewport()->autoFillBackground());
    QCOMPARE(area->squeezed(), Squeeze{});
    QCOMPARE(area->objectName(), QString(SCROLL_NAME));
    QCOMPARE(area->viewport()->objectName(), QString(VIEWPORT_NAME));
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(area->widgetResizable());
}

void TestFitDialog::size_reports_data() {
    QTest::addColumn<Squeeze>("squeeze");
    QTest::newRow("none") << Squeeze{false, false};
    QTest::newRow("vertical") << Squeeze{false, true};
    QTest::newRow("horizontal") << Squeeze{true, false};
    QTest::newRow("both") << Squeeze{true, true};
}

void TestFitDialog::size_reports() {
    QFETCH(Squeeze, squeeze);
    // Hint 400×300, minimum hint 450×200, explicit minimum 0×250.
    auto* content = new Box({400, 300}, {450, 200});
    content->setMinimumSize(0, 250);
    FitScrollArea area(content);
    QCOMPARE(area.frameWidth(), 0);
    area._squeeze = squeeze;
    const int bar_w = area.verticalScrollBar()->sizeHint().width();
    const int bar_h = area.horizontalScrollBar()->sizeHint().height();
    const QSize small = area.QScrollArea::minimumSizeHint();
    QVERIFY(bar_w > 0 && bar_h > 0);

    // The whole content is always preferred; a squeezed axis makes room for
    // the scroll bar across it.
    const int extra_w = squeeze.vertical ? bar_w : 0;
    const int extra_h = squeeze.horizontal ? bar_h : 0;
    QCOMPARE(area.sizeHint(), QSize(450 + extra_w, 300 + extra_h));
    QCOMPARE(area.minimumSizeHint(), QSize(squeeze.horizontal ? small.width() : 450 + extra_w,
                                           squeeze.vertical ? small.height() : 250 + extra_h));
}

void TestFitDialog::frame_adds_to_extras() {
    auto* content = new Box({400, 300}, {450, 200});
    FitScrollArea area(content);
    area.setStyleSheet(QString());
    area.setFrameStyle(QFrame::Box | QFrame::Plain);
    area.setLineWidth(2);
    QCOMPARE(area.frameWidth(), 2);
    QCOMPARE(area.sizeHint(), QSize(454, 304));

    auto* wrapping = new Wrapping;
    FitScrollArea framed(wrapping);
    framed.setStyleSheet(QString());
    framed.setFrameStyle(QFrame::Box | QFrame::Plain);
    framed.setLineWidth(2);
    QCOMPARE(framed.heightForWidth(300), 30000 / 296 + 4);
    QCOMPARE(wrapping->asked, 296);
    framed.heightForWidth(1);
    QCOMPARE(wrapping->asked, 0);
}

void TestFitDialog::height_for_width_only_unsqueezed() {
    FitScrollArea area(new Wrapping);
    QVERIFY(area.hasHeightForWidth());
    QCOMPARE(area.heightForWidth(100), 300);
    for (const Squeeze s : {Squeeze{true, false}, Squeeze{false, true}}) {
        area._squeeze = s;
        QVERIFY(!area.hasHeightForWidth());
        QCOMPARE(area.heightForWidth(100), -1);
    }
    FitScrollArea plain(new Box({400, 300}, {450, 200}));
    QVERIFY(!plain.hasHeightForWidth());
}

void TestFitDialog::area_without_content_answers_as_base() {
    FitScrollArea area(new Wrapping);
    delete area.takeWidget();
    QCOMPARE(area.sizeHint(), area.QScrollArea::sizeHint());
    QCOMPARE(area.minimumSizeHint(), area.QScrollArea::minimumSizeHint());
    QVERIFY(!area.hasHeightForWidth());
    QCOMPARE(area.heightForWidth(200), -1);
}

void TestFitDialog::wraps_without_footer() {
    for (const Footer& footer : {Footer{}, Footer{nullptr}}) {
        PlainDialog d;
        QCOMPARE(fit_dialog(&d.dialog, footer), &d.dialog);
        FitScrollArea* area = area_of(&d.dialog);
        QVERIFY(area);
        QLayout* outer = d.dialog.layout();
        QCOMPARE(outer->count(), 1);
        QCOMPARE(outer->itemAt(0)->widget(), area);
        QCOMPARE(outer->contentsMargins(), QMargins());
        QCOMPARE(outer->spacing(), 0);
        QWidget* content = area->widget();
        QCOMPARE(content->objectName(), QString(CONTENT_NAME));
        QCOMPARE(content->layout(), d.layout);
        QCOMPARE(d.layout->contentsMargins(), QMargins(11, 11, 11, 11));
        QCOMPARE(d.layout->count(), 2);
        QVERIFY(d.dialog.findChild<Fitter*>(FITTER_NAME));
    }
}

void TestFitDialog::footer_widget_keeps_margins_and_gap() {
    PlainDialog d;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    d.layout->addWidget(buttons);
    fit_dialog(&d.dialog, buttons);  // one widget by itself

    QCOMPARE(d.layout->contentsMargins(), QMargins(11, 11, 11, 0));
    QCOMPARE(d.layout->spacing(), 6);
    QCOMPARE(d.layout->count(), 2);
    QVBoxLayout* row = footer_row(&d.dialog);
    QVERIFY(row);
    QCOMPARE(row->contentsMargins(), QMargins(11, 6, 11, 11));
    QCOMPARE(row->spacing(), 6);
    QCOMPARE(row->count(), 1);
    QCOMPARE(row->itemAt(0)->widget(), buttons);
    QCOMPARE(buttons->parentWidget(), &d.dialog);
    QCOMPARE(d.dialog.layout()->itemAt(0)->widget(), area_of(&d.dialog));
}

void TestFitDialog::footer_order_alignment_and_layouts() {
    PlainDialog d;
    auto* hint = new QLabel("hint");
    auto* close = new QPushButton("Close");
    auto* buttons = new QHBoxLayout;
    auto* licences = new QPushButton("Licences");
    buttons->addStretch(1);
    buttons->addWidget(licences);
    buttons->addStretch(1);
    auto* nested = new QHBoxLayout;
    auto* deep = new QPushButton("Deep");
    nested->addWidget(deep);
    d.layout->addWidget(close, 0, Qt::AlignRight);
    d.layout->addLayout(buttons);
    d.layout->addWidget(hint);
    d.layout->addLayout(nested);

    // Listed out of layout order, with a duplicate, a null and an object that
    // is not a direct item.
    fit_dialog(&d.dialog, {hint, nullptr, buttons, close, buttons, deep});
    QVBoxLayout* row = footer_row(&d.dialog);
    QVERIFY(row);
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget(), hint);
    QCOMPARE(row->itemAt(1)->layout(), buttons);
    QCOMPARE(row->itemAt(2)->widget(), close);
    QCOMPARE(row->itemAt(2)->alignment(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(buttons->count(), 3);
    QCOMPARE(buttons->itemAt(1)->widget(), licences);
    // The nested button stays with the contents and scrolls with them.
    QCOMPARE(d.layout->count(), 3);
    QCOMPARE(d.layout->itemAt(2)->layout(), nested);
    QVERIFY(area_of(&d.dialog)->widget()->isAncestorOf(deep));
    QCOMPARE(licences->window(), &d.dialog);
    QVERIFY(!area_of(&d.dialog)->isAncestorOf(licences));
}

void TestFitDialog::form_button_box_moves_below() {
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    form->addRow("Server", new QLineEdit);
    form->addRow("User", new QLineEdit);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addWidget(box);
    const int h_spacing = form->horizontalSpacing();
    const int v_spacing = form->verticalSpacing();
    const QMargins margins = form->contentsMargins();
    QVERIFY(v_spacing >= 0);

    fit_dialog(&dialog, box);
    QCOMPARE(form->horizontalSpacing(), h_spacing);
    QCOMPARE(form->verticalSpacing(), v_spacing);
    QVBoxLayout* row = footer_row(&dialog);
    QVERIFY(row);
    QCOMPARE(row->itemAt(0)->widget(), box);
    QCOMPARE(row->contentsMargins(), QMargins(margins.left(), v_spacing, margins.right(), margins.bottom()));
    QVERIFY(area_of(&dialog)->widget()->isAncestorOf(form->itemAt(0, QFormLayout::FieldRole)->widget()));
}

void TestFitDialog::style_without_vertical_spacing_gives_no_gap() {
    NoSpacingStyle style;
    QDialog dialog;
    dialog.setStyle(&style);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("text"));
    auto* ok = new QPushButton("OK");
    layout->addWidget(ok);
    QCOMPARE(layout->spacing(), -1);
    QCOMPARE(_vertical_gap(layout, &dialog), 0);

    fit_dialog(&dialog, ok);
    QVBoxLayout* row = footer_row(&dialog);
    QVERIFY(row);
    QCOMPARE(row->contentsMargins().top(), 0);
    QCOMPARE(row->spacing(), 0);
}

void TestFitDialog::wraps_once_and_only_what_it_should() {
    PlainDialog d;
    auto* ok = new QPushButton("OK");
    d.layout->addWidget(ok);
    fit_dialog(&d.dialog, ok);
    FitScrollArea* area = area_of(&d.dialog);
    QLayout* outer = d.dialog.layout();
    fit_dialog(&d.dialog, ok);
    QCOMPARE(d.dialog.findChildren<FitScrollArea*>().size(), 1);
    QCOMPARE(area_of(&d.dialog), area);
    QCOMPARE(d.dialog.layout(), outer);
    QCOMPARE(d.dialog.findChildren<Fitter*>().size(), 1);

    // A dialog that already holds a fit scroll area of its own is not wrapped.
    QDialog own;
    auto* layout = new QVBoxLayout(&own);
    layout->addWidget(new FitScrollArea(new QLabel("page"), &own));
    fit_dialog(&own);
    QCOMPARE(own.layout(), layout);

    // Without a layout it is only fitted; wrapped once it has one.
    QDialog bare;
    bare.resize(300, 200);
    fit_dialog(&bare);
    QVERIFY(!area_of(&bare));
    QVERIFY(bare.findChild<Fitter*>(FITTER_NAME));
    new QVBoxLayout(&bare);
    bare.layout()->addWidget(new QLabel("late"));
    fit_dialog(&bare);
    QVERIFY(area_of(&bare));
}

void TestFitDialog::tall_form_scrolls_on_small_screen() {
    QScreen* side = screen_named("side");
    QWidget owner;
    owner.resize(400, 300);
    owner.move(side->geometry().topLeft() + QPoint(50, 50));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QCOMPARE(owner.screen(), side);

    QDialog dialog(&owner);
    auto* form = new QFormLayout(&dialog);
    QList<QLineEdit*> fields;
    for (int i = 0; i < 40; ++i) {
        fields << new QLineEdit;
        form->addRow(QStringLiteral("Field %1").arg(i + 1), fields.last());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addWidget(buttons);
    const int natural_height = form->totalSizeHint().height();
    QVERIFY2(natural_height > 600, "the form must be taller than the screen");

    fit_dialog(&dialog, buttons);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(LATE_CHECK_MS + 50);

    // On the screen, inside its available area, buttons below the contents.
    QCOMPARE(dialog.screen(), side);
    QVERIFY(side->availableGeometry().contains(dialog.frameGeometry()));
    FitScrollArea* area = area_of(&dialog);
    QCOMPARE(area->squeezed(), (Squeeze{false, true}));
    QVERIFY(buttons->isVisible());
    QVERIFY(dialog.rect().contains(buttons->geometry()));
    QVERIFY(buttons->geometry().top() >= area->geometry().bottom());

    // Every field can be scrolled into view; nothing needs sideways scrolling.
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), area->widget()->height() - area->viewport()->height());
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    for (QLineEdit* field : {fields.first(), fields[20], fields.last()}) {
        area->ensureWidgetVisible(field);
        const QRect in_viewport(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
        QVERIFY2(area->viewport()->rect().contains(in_viewport), qPrintable(QString::number(fields.indexOf(field))));
    }
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestFitDialog)
#include "test_fit_dialog.moc"
