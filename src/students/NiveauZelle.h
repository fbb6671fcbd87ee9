#pragma once
// A cell of the level grid: a 16 x 16 canvas showing a level marker. Its
// state is the marker; a press reports MouseDown and is not claimed.

#include "students/Niveaus.h"

#include <QLabel>

class QMouseEvent;

class NiveauZelle : public QLabel {
    Q_OBJECT
public:
    explicit NiveauZelle(QWidget *parent = nullptr);

    Niveaus::Marker marker() const { return m_marker; }
    void setMarker(Niveaus::Marker m);

    // The shared picture of a marker (none for Keins).
    static QPixmap bildVon(Niveaus::Marker m);

Q_SIGNALS:
    void MouseDown(NiveauZelle *zelle);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    Niveaus::Marker m_marker = Niveaus::Marker::Keins;
};
