#pragma once

#include <QBoxLayout>
#include <QPolygon>
#include <QWidget>

#include "colapp/model/sections/ZPLRPolygon.h"

namespace colapp {

// Shows the outline and the bars of a polygon, with y downwards. After a change of the polygon it needs an update().
class SPolygonVorschau : public QWidget {
public:
    struct Pixels {
        QPolygon outline;
        QPolygon bars;
    };

    explicit SPolygonVorschau(const ZPLRPolygon& polygon);

    // Appends a new preview, with a line about its axes, to a layout.
    static SPolygonVorschau* AddTo(QBoxLayout& layout, const ZPLRPolygon& polygon);

    // Centred, with a margin of 5 % on the limiting side. Empty for a polygon without extent.
    Pixels FitToClient() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ZPLRPolygon& polygon_;
};

}  // namespace colapp
