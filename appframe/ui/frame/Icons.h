#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <vector>

#include "appframe/ui/frame/Commands.h"

namespace appframe {

// Icons are figures on a grid of 24 by 24 units, drawn anew for every size and screen.
namespace icon {

inline const QColor kInk(0x37, 0x41, 0x4f);
inline const QColor kPaper(Qt::white);
inline const QColor kGrey(0xc9, 0xcf, 0xd8);
inline const QColor kBlue(0x2b, 0x6c, 0xb8);
inline const QColor kGreen(0x2e, 0x8b, 0x4a);
inline const QColor kRed(0xc8, 0x37, 0x2d);
inline const QColor kYellow(0xf4, 0xc7, 0x5b);
inline const QColor kNone(Qt::transparent);

struct Figure {
    QPainterPath path;
    QColor fill = kNone;
    QColor stroke = kInk;
    double strokeWidth = 1;
};
using Figures = std::vector<Figure>;

Figure Line(const QPolygonF& points, QColor colour = kInk, double width = 1);
Figure Shape(const QPolygonF& corners, QColor fill, QColor stroke = kInk);
Figure Box(const QRectF& box, QColor fill, QColor stroke = kInk);
Figure Disc(QPointF centre, double radius, QColor fill, QColor stroke = kInk);
Figure Lettering(const QString& text, QPointF centre, double height, QColor colour);

QIcon Make(const Figures& figures);

}  // namespace icon

// A null icon for a command that has none.
QIcon CommandIcon(CommandId id);

}  // namespace appframe
