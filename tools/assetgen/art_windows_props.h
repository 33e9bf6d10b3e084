#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

// Scenery and props of the result pictures.
namespace art::props {

// Light rays fanning out from `centre`, fading out towards `radius`.
void paintRays(QPainter& p, QPointF centre, qreal radius, int rays, const QColor& colour);

// Confetti and twinkles scattered over `area`, leaving `keepClear` free.
void paintConfetti(QPainter& p, const QRectF& area, const QRectF& keepClear, int count,
                   quint32 seed);

// Slanted rain streaks over `area`.
void paintRain(QPainter& p, const QRectF& area, int count, quint32 seed);

// A gold cup held by its stem at `grip`; `width` is the bowl's width.
void paintTrophy(QPainter& p, QPointF grip, qreal width);

// A grinning grey storm cloud centred on `centre`.
void paintCloud(QPainter& p, QPointF centre, qreal width);

// The computer player: a smug robot whose head is centred on `head`.
void paintRobot(QPainter& p, QPointF head, qreal size);

// Three tiles S, O, S from `topLeft`, struck through like a scored run.
void paintScoredRun(QPainter& p, QPointF topLeft, qreal tile);

} // namespace art::props
