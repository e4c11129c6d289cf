#pragma once
#include "QOR_TRVSL10.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QMetaType>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

// A joint drawn from its registered data at its real proportions and angles: the notched
// member, each incoming bar with its depth and inclination, the notch at depth tv, the heel
// and the support, with their dimensions written. Lengths in mm, angles in degrees.
struct DisegnoNodo {
    struct Dente {
        double tv = 0;        // notch depth
        double lv = 0;        // heel length; 0 = the joint has no heel
        double gamma = 0;     // angle between the incoming bar and the notched member
        double h = 0;         // depth of the incoming bar
        double N = 0;         // thrust of the incoming bar, kN (magnitude)
        QString pedice;       // "" or "1", "2": the suffix of the report's symbols
        int asta = 0;         // the incoming bar's number, as the editor's tabs give it
    };
    enum class Forma { Nessuna, CatenaPuntone, PuntoneSaetta, MonacoPuntoni, MonacoSaette };

    Forma forma = Forma::Nessuna;
    bool arretrato = false;      // rear steps: the bar's square end on one notch face
    double hIntagliata = 0;      // depth of the notched member
    double inclinazione = 0;     // of the notched rafter of a rafter–strut joint
    std::vector<Dente> denti;    // one, or left and right of a king post
    double appoggio = 0;         // bearing length; 0 = no support check
    double reazione = 0;         // support reaction, kN

    // Every length positive and every angle strictly between 0° and 180°.
    bool Valido() const;
};
Q_DECLARE_METATYPE(DisegnoNodo)

// The drawing of a registered joint; Forma::Nessuna for a type that has none.
DisegnoNodo DisegnoDi(const clsNodo& nodo);

// What the drawing shows that the data do not say, in Italian, or empty: a bar drawn past
// the end of the notched member because its heel is shorter than the bar's depth needs.
QString AvvisoDisegno(const DisegnoNodo& d);

// Size of the drawing on paper, mm.
QSizeF DimensioneDisegno(const DisegnoNodo& d);

// The drawing laid out in an area, in device units: what Disegna paints. Each label lies
// inside the area, clear of every line and of the other labels, where the picture leaves room.
struct ImpiantoDisegno {
    struct Poligono {
        QPolygonF punti;
        QColor colore;
    };
    struct Testo {
        QRectF riquadro;
        QString testo;
    };
    std::vector<Poligono> poligoni;   // members, bars, the support plate
    std::vector<QLineF> linee;        // dimension and extension lines, arcs as chords
    std::vector<QLineF> forze;        // the arrows' shafts
    std::vector<QPolygonF> punte;     // arrow heads
    std::vector<Testo> testi;
    QFont font;
    double tratto = 0, sottile = 0, forza = 0;   // pen widths
};
ImpiantoDisegno Impianta(const QRectF& area, const DisegnoNodo& d, QPaintDevice* dispositivo);

// Draws the joint fitted in area (device units), as lines, fills and text: vectors on any
// device. Draws nothing for a drawing that is not valid.
void Disegna(QPainter& p, const QRectF& area, const DisegnoNodo& d);
