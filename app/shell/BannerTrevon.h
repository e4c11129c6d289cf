#pragma once
#include <QPixmap>

// The start window's animated title strip: frames 1..15, 300 × 60 px, drawn at build time
// into the program's resources (tools/GeneraBanner) and read from there when first needed.
namespace BannerTrevon {
constexpr int NumeroFotogrammi = 15;
constexpr int Larghezza = 300;   // px
constexpr int Altezza = 60;      // px
QPixmap Fotogramma(int indice);  // indice 1..NumeroFotogrammi; outside that range, a null pixmap
}
