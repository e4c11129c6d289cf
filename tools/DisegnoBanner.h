#pragma once
#include "shell/BannerTrevon.h"

#include <QPixmap>
#include <array>

// The start window's animated title strip, drawn: frames 1..15, 300 × 60 px. Frames 1–10
// build a king-post truss bar by bar; frames 11–15 mark its five joints in turn. A highlight
// slides across the title from frame to frame. The build draws them once into the program's
// resources (GeneraBanner); the program only loads them.
namespace DisegnoBanner {
using BannerTrevon::Altezza;
using BannerTrevon::Larghezza;
using BannerTrevon::NumeroFotogrammi;
QPixmap Fotogramma(int indice);  // indice 1..NumeroFotogrammi; outside that range, a null pixmap
std::array<QPixmap, NumeroFotogrammi> Fotogrammi();   // every frame, as Fotogramma draws them, at once
}
