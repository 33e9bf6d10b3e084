#pragma once

#include <QLabel>

// A label as the game's windows use it: plain text only (a name is never
// read as markup), laid out left to right whatever script the text starts
// with, transparent unless given a background, and, when it sizes
// itself, it grows or shrinks to its text while keeping its top-left corner.
// It sizes itself to the text's fitted size plus a margin of its own, so that
// the text it was laid out with keeps the size it was laid out at.
class LabelControl : public QLabel {
    Q_OBJECT

public:
    LabelControl(const QString& caption, bool autoSize, QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }

    void setTextColor(const QColor& color);
    QColor textColor() const;

    // A single black line around the label, whatever its text colour.
    void setBorder(bool on);

    // Takes the label's present size as the size of its present text: from
    // now on it sizes itself that much larger than a text's fitted size. A
    // size too small for its text gives no margin in that direction, and a
    // label that sizes itself then grows to its text at once, so no text is
    // ever cut and no size jumps when the same text is set again.
    void keepSizeAroundText();

signals:
    // Left button pressed and released over the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();

    bool autoSize_;
    bool border_ = false;
    QSize margin_;
};
