/*
 * Builds the tail of an editor message naming a value's upper limit.
 */
#include "calcolo/LimitiFisici.h"

#include "calcolo/Numeri.h"

QString LimitiFisici::AlPiu(float massimo, const QString& unita)
{
    return QStringLiteral(" di al più %1 %2").arg(Numeri::Testo(massimo), unita);
}
