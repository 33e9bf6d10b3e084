#pragma once

#include <QLineF>
#include <QVector>
#include <QWidget>

// The lines drawn on the main window at run time. It lies over the whole
// client area, above the board's tiles so a completed run shows lined
// through, lets every mouse event pass to what lies below, and keeps its
// lines across repaints until they are cleared.
class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget* parent);

    // From one point to another, in twips of the window's client area.
    void drawLine(const QPointF& fromTwips, const QPointF& toTwips);
    void clear();

    const QVector<QLineF>& lines() const { return lines_; } // in pixels

    static constexpr int PenWidth = 3;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<QLineF> lines_;
};
