// The playlist-name button at the top of the sidebar: shows its full text
// elided in the middle to the button's width, so a long name keeps its start
// and its end. GUI thread.
#pragma once

#include <QPushButton>
#include <QString>

class ElidingButton : public QPushButton {
    Q_OBJECT

public:
    // Pixels of the width the text may not use (frame and margins).
    static constexpr int CHROME = 26;

    explicit ElidingButton(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return _full_text; }

    // The layout is asked for room for the whole text, and may give less
    // down to a few letters: measured by the shortened text instead, each
    // squeeze shortened it further until only "..." was left.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _apply_elision();

    QString _full_text;
};
