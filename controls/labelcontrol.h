#pragma once

#include <QLabel>

// A label as the game's windows use it: plain text only (a name is never
// read as markup), transparent unless given a background, and, when it sizes
// itself, it grows or shrinks to its text while keeping its top-left corner.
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

signals:
    // Left button pressed and released over the label.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool autoSize_;
    bool border_ = false;
};
