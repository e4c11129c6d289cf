/*
 * Builds the table of timber material values once, on first use, and answers lookups into it by
 * archive column or by editor label. Each entry joins its texts to the bar member that holds the
 * value, a required flag that is set only for strengths, and an upper bound chosen by its group,
 * and FuoriIntervallo checks a value against those two. The material column lists begin with the
 * three descriptive columns and then add each entry's column in table order, so a new entry in the
 * table extends them too.
 */
#include "calcolo/ProprietaMateriali.h"

#include "calcolo/Numeri.h"

#include <QStringList>

namespace {

// The order here is the order of Tutte() and of the column lists: six strengths, four moduli, then
// density.
std::vector<ProprietaMateriale> CreaProprieta()
{
    const QString res = QStringLiteral("Resistenza Caratteristica");
    const QString rig = QStringLiteral("Rigidezza");
    const QString massa = QStringLiteral("Massa");
    const QString nmm = QStringLiteral("N/mm²");
    const QString kgm = QStringLiteral("Kg/m³");
    // The characteristic strengths are required; moduli and density are not used by the
    // verifications and may be left without a value.
    // Upper bounds of plausibility, well above any structural timber or wood-based product:
    // strengths 200 N/mm², moduli 50,000 N/mm², density 1,500 kg/m³ (wood substance itself).
    auto p = [&](const char* col, const char* et, const char* did, const char* sim, const QString& gr,
                 const QString& un, float clsAsta::*m) {
        // The bound follows the group text: res gives 200, rig gives 50000, and any other group
        // (here only massa) gives 1500.
        const float massimo = gr == res ? 200.0f : gr == rig ? 50000.0f : 1500.0f;
        // col is passed twice, so chiaveFile is always the same text as colonna.
        return ProprietaMateriale{QString::fromLatin1(col), QString::fromLatin1(et), QString::fromUtf8(did),
                                  QString::fromUtf8(sim),   gr, un, QString::fromLatin1(col), m, gr == res, massimo};
    };
    return {
        p("Fmk", "Fmk", "Flessione", "f<sub>m,k</sub>", res, nmm, &clsAsta::Res_Fmk),
        p("Ft0k", "Ft,0,k", "Trazione Parallela alle fibre", "f<sub>t,0,k</sub>", res, nmm, &clsAsta::Res_Ft0k),
        p("Ft90k", "Ft,90,k", "Trazione Ortogonale alle fibre", "f<sub>t,90,k</sub>", res, nmm, &clsAsta::Res_Ft90k),
        p("Fc0k", "Fc,0,k", "Compressione Parallela alle fibre", "f<sub>c,0,k</sub>", res, nmm, &clsAsta::Res_Fc0k),
        p("Fc90k", "Fc,90,k", "Compressione Ortogonale alle fibre", "f<sub>c,90,k</sub>", res, nmm,
          &clsAsta::Res_Fc90k),
        p("Fvk", "Fvk", "Taglio", "f<sub>v,k</sub>", res, nmm, &clsAsta::Res_Fvk),
        p("E0mean", "E0,mean", "Modulo Elastico Parallelo Medio", "E<sub>0,mean</sub>", rig, nmm,
          &clsAsta::ModEl_0mean),
        p("E05", "E0,05", "Modulo Elastico Parallelo Caratteristico", "E<sub>0,05</sub>", rig, nmm,
          &clsAsta::ModEl_05),
        p("E90mean", "E90,mean", "Modulo Elastico Ortogonale Medio", "E<sub>90,mean</sub>", rig, nmm,
          &clsAsta::ModEl_90),
        p("Gmean", "Gmean", "Modulo Elastico Tangenziale Medio", "G<sub>mean</sub>", rig, nmm,
          &clsAsta::ModEl_Gmean),
        p("rok", "Massa", "Massa Volumica Caratteristica", "&rho;<sub>k</sub>", massa, kgm, &clsAsta::Peso),
    };
}

}  // namespace

const std::vector<ProprietaMateriale>& ProprietaMateriale::Tutte()
{
    // The function-local static is built once, on first call, and lives until exit, so the
    // pointers returned by perColonna and perEtichetta stay valid.
    static const std::vector<ProprietaMateriale> tutte = CreaProprieta();
    return tutte;
}

QString ProprietaMateriale::FuoriIntervallo(float v) const
{
    // A strength must be strictly positive: Fmk = 0 is refused, while E05 = 0 passes for a modulus
    // left empty. A NaN fails every comparison, so it is always reported as out of range.
    const bool entro = obbligatoria ? v > 0.0f && v <= massimo : v >= 0.0f && v <= massimo;
    if (entro)
        return QString();
    // Testo gives up to seven significant digits with a decimal comma and no exponent, so 50000
    // prints as "50000".
    const QString massimoTesto = Numeri::Testo(massimo);
    return QStringLiteral("%1 (%2) = %3 è fuori dall'intervallo ammesso: %4 %5.")
        .arg(didascalia, colonna, Numeri::Testo(v),
             obbligatoria ? QStringLiteral("maggiore di 0 e al più ") + massimoTesto
                          : QStringLiteral("da 0 a ") + massimoTesto,
             unita);
}

// The match ignores letter case, so "fmk" finds Fmk; nullptr when no column matches.
const ProprietaMateriale* ProprietaMateriale::perColonna(const QString& colonna)
{
    for (const ProprietaMateriale& p : Tutte())
        if (p.colonna.compare(colonna, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// The label must match exactly, letter case included.
const ProprietaMateriale* ProprietaMateriale::perEtichetta(const QString& etichetta)
{
    for (const ProprietaMateriale& p : Tutte())
        if (p.etichetta == etichetta)
            return &p;
    return nullptr;
}

QStringList ColonneMateriale::Essenziali()
{
    QStringList c{Numero, Classe, Descrizione};
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
        c << p.colonna;
    return c;
}

// Tipologia comes last, after every essential column.
QStringList ColonneMateriale::Tutte() { return Essenziali() << Tipologia; }
