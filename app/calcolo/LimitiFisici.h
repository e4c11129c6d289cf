#pragma once
#include <QString>

// The physical range of every value a joint is described with. A value past it is a typing
// or file error (1e30 cm is no section), refused with the field's name wherever it enters:
// the editor, a calculation file, the command line. The material values' ranges are in the
// material-property table (ProprietaMateriale::massimo).
namespace LimitiFisici {

constexpr float Lunghezza = 500.0f;   // cm: sections, notch depths, heels, bearing length
constexpr float Forza = 10000.0f;     // kN: axial forces and the support reaction, in magnitude

// " di al più 500 cm" — the tail of an editor message.
QString AlPiu(float massimo, const QString& unita);

}  // namespace LimitiFisici
