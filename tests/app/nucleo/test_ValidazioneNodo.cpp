// Validation of a joint's data without any window: the first failing check gives its field
// and its exact message.
#include "calcolo/ValidazioneNodo.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using T = CampoNodo::Tipo;

// Builds the C24 material that every fixture bar carries: timber type 1 and seven characteristic
// values keyed by their column names. Each call returns a new value, so a case that changes one
// bar's material leaves the other bars untouched.
MaterialeAsta C24()
{
    MaterialeAsta m;
    m.numero = 24;
    m.descrizione = QStringLiteral("Legno Massiccio C24");
    m.tipologia = 1;
    const std::pair<const char*, float> valori[] = {{"Fmk", 24},   {"Ft0k", 14.5f}, {"Ft90k", 0.4f}, {"Fc0k", 21},
                                                    {"Fc90k", 2.5f}, {"Fvk", 4},      {"E0mean", 11000}};
    // The "material strength missing" case removes Fvk and expects "Taglio (Fvk) = 0" in the
    // message, so validation reads a missing column as 0, which falls outside the range (0, 200].
    for (const auto& [colonna, v] : valori)
        m.valori.insert(QString::fromLatin1(colonna), v);
    return m;
}

// The fields follow the editor's order: section, base, height, angle, axial force, material. All
// are text as typed, and an empty string stands for an empty field. The section is always
// rectangular here; cases switch it to "Circolare" where needed.
DatiAsta Asta(const char* b, const char* h, const char* angolo, const char* sforzo)
{
    return {QStringLiteral("Rettangolare"), QString::fromLatin1(b), QString::fromLatin1(h),
            QString::fromLatin1(angolo), QString::fromLatin1(sforzo), C24()};
}

// The tie–rafter joint of the worked example, as the editor's fields give it.
DatiNodo CatenaPuntone()
{
    DatiNodo d;
    d.tipo = QStringLiteral("Catena Puntone a Dente Semplice");
    // The measures are tv, Lv, tv2, Lv2, which the cases address as Misura indices 1 to 4. A
    // tie–rafter joint fills only the first two.
    d.misure = {QStringLiteral("3"), QStringLiteral("20"), QString(), QString()};
    // Bar 1 is the tie: horizontal, with no force. Bar 2 is the rafter at 30° carrying 50. The
    // tie's 20 cm height sets the half-height limit of 10 that the "notch half the tie" case
    // reaches with tv = 10.
    d.aste = {Asta("10", "20", "", ""), Asta("10", "20", "30", "50")};
    return d;
}

// A king post with its bars: the notched bar is bar 2.
DatiNodo Monaco()
{
    DatiNodo d;
    d.tipo = QStringLiteral("Monaco Puntoni a Dente Semplice");
    // Both notch pairs are filled. The 20 cm height of the post (bar 2) gives a limit of 10 for tv
    // and tv2, so "10" fails and "9,99" passes. The comma is taken as the decimal separator.
    d.misure = {QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("20")};
    d.aste = {Asta("12", "20", "30", "40"), Asta("15", "20", "90", ""), Asta("12", "20", "30", "40")};
    return d;
}

// One row of the table. The expected field is a kind plus a 1-based index: the bar number, the
// measure number, or 0 for the joint type, reaction, bearing length and for data that pass.
struct Caso {
    const char* nome;
    std::function<DatiNodo()> dati;
    // Compared only when the data should fail.
    T campo;
    int indice;
    const char* messaggio;   // nullptr: the data pass
};

// Googletest prints a failing parameter through this overload, so a failure shows the case's name
// rather than raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Validazione : public ::testing::TestWithParam<Caso> {};

TEST_P(Validazione, FirstFailingCheckGivesFieldAndMessage)
{
    const Caso& c = GetParam();
    // The factory runs afresh for every case, so no case sees another's changes.
    const EsitoValidazione e = ValidaNodo(c.dati());
    // For data that pass, only validity is checked. The message travels with the failure to show
    // why validation refused them.
    if (c.messaggio == nullptr) {
        EXPECT_TRUE(e.valido) << e.messaggio.toStdString();
        return;
    }
    ASSERT_FALSE(e.valido);
    // The whole message is compared, so spacing, accents and punctuation must match exactly,
    // including the double space after "[cm.]" in the tv message.
    EXPECT_EQ(e.messaggio.toStdString(), c.messaggio);
    EXPECT_EQ(e.campo.tipo, c.campo);
    EXPECT_EQ(e.campo.indice, c.indice);
}

// Wraps a base factory and a change into a new factory. Both are captured by value, and each call
// builds a new joint before applying the change.
template <class F>
std::function<DatiNodo()> Con(std::function<DatiNodo()> base, F modifica)
{
    return [base, modifica] {
        DatiNodo d = base();
        modifica(d);
        return d;
    };
}

// Most cases change a single field of a joint that passes. This makes the expected failure the
// check of that field, whatever position it holds in the validation's order.
const Caso casi[] = {
    {"worked example passes", CatenaPuntone, T::Nessuno, 0, nullptr},
    {"king post passes", Monaco, T::Nessuno, 0, nullptr},
    {"no type", [] { return DatiNodo{}; }, T::TipoNodo, 0, "Selezionare Tipo Unione"},
    {"tv not a number", Con(CatenaPuntone, [](DatiNodo& d) { d.misure[0] = QStringLiteral("3,x"); }), T::Misura, 1,
     "Inserire Misura Intaglio [cm.]  tv =, con formato Numerico Corretto."},
    {"Lv zero", Con(CatenaPuntone, [](DatiNodo& d) { d.misure[1] = QStringLiteral("0"); }), T::Misura, 2,
     "Inserire Misura Intaglio Lv = >0."},
    {"second notch of king post empty", Con(Monaco, [](DatiNodo& d) { d.misure[3].clear(); }), T::Misura, 4,
     "Inserire Misura Intaglio Lv2=, con formato Numerico Corretto."},
    {"rafter-strut needs no Lv",
     [] {
         DatiNodo d;
         // A rafter–strut joint. Only tv is given: the case shows that this type requires no Lv
         // and accepts an empty Lv field.
         d.tipo = QStringLiteral("Puntone Saetta a Dente Semplice");
         d.misure = {QStringLiteral("3"), QString(), QString(), QString()};
         // Bar 3 is the strut at 60° with a force of 30. Bars 1 and 2 sit at 30°.
         d.aste = {Asta("12", "20", "30", ""), Asta("12", "20", "30", ""), Asta("10", "15", "60", "30")};
         return d;
     },
     T::Nessuno, 0, nullptr},
    {"empty support means none", Con(CatenaPuntone, [](DatiNodo& d) { d.reazione.clear(); d.appoggio.clear(); }),
     T::Nessuno, 0, nullptr},
    {"reaction not a number", Con(CatenaPuntone, [](DatiNodo& d) { d.reazione = QStringLiteral("dieci"); }),
     T::Reazione, 0, "Inserire Reazione Vincolare con formato Numerico Corretto."},
    {"bearing length not a number", Con(CatenaPuntone, [](DatiNodo& d) { d.appoggio = QStringLiteral("1.000,5"); }),
     T::Appoggio, 0, "Inserire Lunghezza Appoggio con formato Numerico Corretto."},
    {"no section", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sezione.clear(); }), T::Sezione, 2,
     "Selezionare Tipo Sezione Asta N. 2"},
    {"circular radius zero",
     Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sezione = QStringLiteral("Circolare"); d.aste[1].base = QStringLiteral("0"); }),
     T::Base, 2, "Inserire Raggio Sezione Asta N. 2 >0."},
    {"circular bar needs no height",
     Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sezione = QStringLiteral("Circolare"); d.aste[1].altezza.clear(); }),
     T::Nessuno, 0, nullptr},
    {"height not a number", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[0].altezza = QStringLiteral("-"); }), T::Altezza, 1,
     "Inserire Altezza Sezione Asta N. 1 con formato Numerico Corretto."},
    {"negative angle", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].angolo = QStringLiteral("-30"); }), T::Angolo, 2,
     "Inserire Angolo Asta N. 2 positivo."},
    {"tie at an angle", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[0].angolo = QStringLiteral("5"); }), T::Angolo, 1,
     "L'Angolo dell'Asta N. 1, Ossia della catena deve essere ZERO."},
    {"force not a number", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sforzo = QStringLiteral("50kN"); }), T::Sforzo,
     2, "Inserire Sforzo Assiale Asta N. 2 con formato Numerico Corretto."},
    {"no material", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[0].materiale = MaterialeAsta{}; }), T::Materiale, 1,
     "Specificare Materiale Asta N. 1"},
    {"material without its timber type", Con(CatenaPuntone, [](DatiNodo& d) {
         // Timber type 0 means the material has none. The message then names the material by its
         // number (9) and description so the user can find it in the materials table.
         d.aste[1].materiale.tipologia = 0;
         d.aste[1].materiale.numero = 9;
         d.aste[1].materiale.descrizione = QStringLiteral("Pioppo");
     }),
     T::Materiale, 2,
     "Il Materiale N. 9 \"Pioppo\" dell'Asta N. 2 non ha la Tipologia (legno massiccio, lamellare, ...) che ne dà "
     "il coefficiente \u03b3M.\nImpostarla nella sua Scheda (Tabella Materiali)."},
    {"notch half the tie", Con(CatenaPuntone, [](DatiNodo& d) { d.misure[0] = QStringLiteral("10"); }), T::Misura, 1,
     "La Misura dell'Intaglio tv deve essere MINORE della metà dell'Altezza della Catena"},
    {"notch against a circular king post's diameter",
     Con(Monaco,
         [](DatiNodo& d) {
             // A circular section's base is its radius; the "circular radius zero" message asks
             // for "Raggio". A radius of 6 gives a 12 cm diameter, whose half is 6, so tv = 6 is
             // not less and fails, while 5,9 passes in a later case.
             d.aste[1].sezione = QStringLiteral("Circolare");
             d.aste[1].base = QStringLiteral("6");
             d.misure[0] = QStringLiteral("6");
         }),
     T::Misura, 1, "La Misura dell'Intaglio tv deve essere MINORE della metà dell'Altezza del Monaco"},
    // The second notch of a king post passed whatever its depth (25 cm, 60 cm on a 20 cm post).
    {"second notch half the king post", Con(Monaco, [](DatiNodo& d) { d.misure[2] = QStringLiteral("10"); }), T::Misura,
     3, "La Misura dell'Intaglio tv2 deve essere MINORE della metà dell'Altezza del Monaco"},
    {"rear step's second notch deeper than the king post",
     Con(Monaco,
         [](DatiNodo& d) {
             // The rear-step type takes tv and tv2 but no Lv. Its tv2 of 60 on the 20 cm post must
             // fail as measure 3, just as a depth of 10 fails for the simple-step king post.
             d.tipo = QStringLiteral("Monaco Puntoni a Dente Arretrato");
             d.misure = {QStringLiteral("3"), QString(), QStringLiteral("60"), QString()};
         }),
     T::Misura, 3, "La Misura dell'Intaglio tv2 deve essere MINORE della metà dell'Altezza del Monaco"},
    {"second notch just under half the king post", Con(Monaco, [](DatiNodo& d) { d.misure[2] = QStringLiteral("9,99"); }),
     T::Nessuno, 0, nullptr},
    // Values past any physical range passed: 1e30 cm, 1e30 kN, 1e30 N/mm² all verified.
    {"heel past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.misure[1] = QStringLiteral("600"); }), T::Misura, 2,
     "Inserire Misura Intaglio Lv = di al più 500 cm."},
    {"bearing length past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.appoggio = QStringLiteral("500,5"); }),
     T::Appoggio, 0, "Inserire Lunghezza Appoggio di al più 500 cm."},
    {"reaction past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.reazione = QStringLiteral("-10001"); }),
     T::Reazione, 0, "Inserire Reazione Vincolare di al più 10000 kN (in valore assoluto)."},
    {"section past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[0].base = QStringLiteral("501"); }), T::Base, 1,
     "Inserire Base Sezione Asta N. 1 di al più 500 cm."},
    {"height past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].altezza = QStringLiteral("1000"); }),
     T::Altezza, 2, "Inserire Altezza Sezione Asta N. 2 di al più 500 cm."},
    {"force past its range", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sforzo = QStringLiteral("-20000"); }),
     T::Sforzo, 2, "Inserire Sforzo Assiale Asta N. 2 di al più 10000 kN (in valore assoluto)."},
    {"force at its bound", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].sforzo = QStringLiteral("10000"); }), T::Nessuno,
     0, nullptr},
    {"material strength past its range",
     Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].materiale.valori[QStringLiteral("Fc0k")] = 1000; }), T::Materiale, 2,
     "Il Materiale N. 24 dell'Asta N. 2: Compressione Parallela alle fibre (Fc0k) = 1000 è fuori dall'intervallo ammesso: "
     "maggiore di 0 e al più 200 N/mm²."},
    {"material strength missing",
     Con(CatenaPuntone, [](DatiNodo& d) { d.aste[0].materiale.valori.remove(QStringLiteral("Fvk")); }), T::Materiale, 1,
     "Il Materiale N. 24 dell'Asta N. 1: Taglio (Fvk) = 0 è fuori dall'intervallo ammesso: maggiore di 0 e al più 200 "
     "N/mm²."},
    {"rafter at 120 degrees",
     Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].angolo = QStringLiteral("120"); }), T::Angolo, 2,
     "L'Angolo dell'Asta N. 2 deve essere compreso tra 0° e 90° (esclusi)."},
    {"rafter at 90 degrees", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].angolo = QStringLiteral("90"); }), T::Angolo,
     2, "L'Angolo dell'Asta N. 2 deve essere compreso tra 0° e 90° (esclusi)."},
    {"rafter at 0 degrees is the verification's refusal", Con(CatenaPuntone, [](DatiNodo& d) { d.aste[1].angolo.clear(); }),
     T::Nessuno, 0, nullptr},
    {"king post right bar at 95 degrees", Con(Monaco, [](DatiNodo& d) { d.aste[2].angolo = QStringLiteral("95"); }),
     T::Angolo, 3, "L'Angolo dell'Asta N. 3 deve essere compreso tra 0° e 90° (esclusi)."},
    {"strut closing the angle with the rafter",
     [] {
         DatiNodo d;
         d.tipo = QStringLiteral("Puntone Saetta a Dente Semplice");
         d.misure = {QStringLiteral("3"), QString(), QString(), QString()};
         // The strut at 150° closes the angle with the rafter: 180 − 30 − 150 = 0 is not positive.
         // The upper bound in the message, 150, is 180 minus the rafter's 30°.
         d.aste = {Asta("12", "20", "30", ""), Asta("12", "20", "30", ""), Asta("10", "15", "150", "30")};
         return d;
     },
     T::Angolo, 3,
     "L'Angolo dell'Asta N. 3 deve essere compreso tra 0° e 150° (esclusi): l'angolo tra Puntone e Saetta, "
     "180° − 30° − α3, deve essere positivo."},
    {"notch leaving no run on a thin steep rafter",
     Con(CatenaPuntone,
         [](DatiNodo& d) {
             // A rafter 0.5 cm high at 60° cannot take the 3 cm tv of the base joint. The failure
             // is reported on measure 1 (tv) rather than on the bar's height.
             d.aste[1].altezza = QStringLiteral("0,5");
             d.aste[1].angolo = QStringLiteral("60");
         }),
     T::Misura, 1,
     "La Misura dell'Intaglio tv è troppo grande per l'Altezza e l'inclinazione dell'Asta N. 2: la faccia del dente "
     "non avrebbe lunghezza."},
    {"negative bearing length", Con(CatenaPuntone, [](DatiNodo& d) { d.appoggio = QStringLiteral("-15"); }), T::Appoggio,
     0, "Inserire Lunghezza Appoggio positiva, o zero se non c'è appoggio."},
    {"negative reaction: its sign is ignored",
     Con(CatenaPuntone, [](DatiNodo& d) { d.reazione = QStringLiteral("-20"); d.appoggio = QStringLiteral("15"); }),
     T::Nessuno, 0, nullptr},
    {"notch just under half a circular king post",
     Con(Monaco,
         [](DatiNodo& d) {
             // Radius 6, so half the diameter is 6. A tv of 5,9 stays below it and passes.
             d.aste[1].sezione = QStringLiteral("Circolare");
             d.aste[1].base = QStringLiteral("6");
             d.misure[0] = QStringLiteral("5,9");
         }),
     T::Nessuno, 0, nullptr},
};

// Names each instance after its case. Googletest accepts only letters, digits and underscores in
// parameter names, so every other character, spaces and hyphens included, becomes '_'. The cast to
// unsigned char keeps std::isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Casi, Validazione, ::testing::ValuesIn(casi), [](const auto& info) {
    std::string n = info.param.nome;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

}  // namespace
