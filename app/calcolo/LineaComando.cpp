/*
 * Runs a saved calculation without opening any window: it parses the arguments, reads the .trv
 * file, registers and verifies each joint, and reports the outcomes as JSON, a PDF report, or
 * both. Richiesta decides whether the command line is meant for this path, and Esegui wraps
 * EseguiCalcolo so that running out of memory becomes a refusal. EseguiCalcolo keeps a fixed
 * order: arguments first, then the input file, then each output destination checked against the
 * input and against the other output, then verification, and only then are the outputs built,
 * written and put in place. The exit status is TuttoVerificato, NonVerificato or Rifiutato, as the
 * usage text describes.
 */
#include "calcolo/LineaComando.h"

#include "calcolo/AperturaCalcolo.h"
#include "calcolo/ControlliNodo.h"
#include "calcolo/FileCalcolo.h"
#include "calcolo/RisultatiNodo.h"
#include "calcolo/ScritturaFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cerrno>
#include <cmath>
#include <new>
#include <algorithm>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace LineaComando {

namespace {

const QString LF = QStringLiteral("\n");

// A null string means the option was not given; valore relies on this to refuse a repeated option.
struct Argomenti {
    QString calcolo, json, pdf;
    bool aiuto = false;
};

// The arguments, or the reason they are refused.
bool Analizza(const QStringList& a, Argomenti& r, QString& errore)
{
    for (int i = 0; i < a.size(); ++i) {
        const QString& o = a.at(i);
        // Takes the next argument as the option's file. It is refused when there is none or when
        // it begins with "--", so "--json --pdf x" reports a missing file instead of naming a file
        // "--pdf". A lone "-" is accepted as a value.
        auto valore = [&](QString& dove) {
            if (i + 1 >= a.size() || (a.at(i + 1).startsWith(QLatin1String("--")) && a.at(i + 1) != QLatin1String("-"))) {
                errore = QStringLiteral("Manca il file dopo %1.").arg(o);
                return false;
            }
            if (!dove.isNull()) {
                errore = QStringLiteral("%1 è indicato più volte.").arg(o);
                return false;
            }
            // The pre-increment moves i past the value, so the outer loop does not read the file
            // name as an option.
            dove = a.at(++i);
            return true;
        };
        // Help does not stop the loop: any unknown or malformed option after it is still refused.
        if (o == QLatin1String("--help") || o == QLatin1String("-h")) {
            r.aiuto = true;
        } else if (o == QLatin1String("--verifica")) {
            if (!valore(r.calcolo))
                return false;
        } else if (o == QLatin1String("--json")) {
            if (!valore(r.json))
                return false;
        } else if (o == QLatin1String("--pdf")) {
            if (!valore(r.pdf))
                return false;
        } else {
            errore = QStringLiteral("Argomento sconosciuto: %1").arg(o);
            return false;
        }
    }
    // --verifica may be left out only when help is asked for.
    if (!r.aiuto && r.calcolo.isEmpty()) {
        errore = QStringLiteral("Indicare il Calcolo da verificare con --verifica CALCOLO.trv.");
        return false;
    }
    // "-" is accepted for --json (standard output) but not for --pdf.
    if (r.pdf == QLatin1String("-")) {
        errore = QStringLiteral("La relazione PDF va scritta in un file, non sullo standard output.");
        return false;
    }
    return true;
}

// A float result as JSON: its shortest decimal form; a value that is not finite has none.
QJsonValue Valore(float v)
{
    // NaN and infinities have no JSON number form, so they are written as null.
    return std::isfinite(v) ? QJsonValue(FileCalcolo::PerJson(v)) : QJsonValue(QJsonValue::Null);
}

// A utilisation, percent with one decimal as the report prints it; null when not finite.
QJsonValue ValoreEta(double v)
{
    // Rounds to one decimal the way the report prints it: 87.46 becomes 874.6, rounds to 875, and
    // is written as 87.5.
    return std::isfinite(v) ? QJsonValue(std::round(v * 10.0) / 10.0) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// Only a "--" word or -h selects this path; plain arguments and Qt's single-dash options leave the
// windowed start.
bool Richiesta(const QStringList& argomenti)
{
    // Qt's own options take one dash (-platform, -style); any "--" word is ours, so a mistyped
    // option is refused on the command line instead of starting the windows.
    for (const QString& a : argomenti)
        if (a.startsWith(QLatin1String("--")) || a == QLatin1String("-h"))
            return true;
    return false;
}

QString Uso()
{
    return QStringLiteral(
        "Uso: Trevon-SL --verifica CALCOLO.trv [--json RISULTATI.json|-] [--pdf RELAZIONE.pdf]\n"
        "\n"
        "Verifica ogni nodo del Calcolo senza aprire alcuna finestra.\n"
        "  --verifica CALCOLO.trv  il Calcolo salvato da Trevon-SL (\"Salva Calcolo\")\n"
        "  --json FILE             scrive gli esiti in JSON; \"-\" li scrive sullo standard output\n"
        "  --pdf FILE              scrive la Relazione Completa in PDF\n"
        "  --help                  questo testo\n"
        "\n"
        "Stato di uscita: 0 ogni nodo verificato e ogni verifica soddisfatta;\n"
        "1 un nodo non soddisfa una verifica o non è stato verificato;\n"
        "2 argomenti, file o scrittura dei risultati rifiutati.\n");
}

// Shown both when the PDF estimate exceeds the available memory and when std::bad_alloc is caught
// in Esegui.
QString MemoriaEsaurita()
{
    return QStringLiteral("Memoria esaurita: il Calcolo è troppo grande per la memoria disponibile (la relazione PDF "
                          "richiede circa 0,22 MB per nodo). Nessun file è stato scritto.");
}

namespace {

// What the complete report takes in memory, a joint (measured on the PDF of 200-2,000 joints).
constexpr double MemoriaPdfNodo = 0.22 * 1024 * 1024;

// The memory the process may still take, in bytes: the address-space limit less what it
// holds, and what the system has free; -1 when neither is known.
double MemoriaDisponibile()
{
    // -1 marks "unknown"; minimo replaces it with the first known value and afterwards keeps the
    // smaller of the two.
    double disponibile = -1;
    auto minimo = [&disponibile](double v) { disponibile = disponibile < 0 ? v : std::min(disponibile, v); };
    rlimit limite {};
    // Counts only when the address space has a finite limit. The first field of statm is the
    // process size in pages, so a 4 GiB limit with 100000 pages of 4096 bytes leaves about 3.6
    // GiB.
    if (::getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY) {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly)) {
            const double pagine = statm.readLine().split(' ').value(0).toDouble();
            minimo(static_cast<double>(limite.rlim_cur) - pagine * static_cast<double>(::sysconf(_SC_PAGESIZE)));
        }
    }
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        double libera = 0;
        int trovate = 0;
        // meminfo reports kB, so each value is multiplied by 1024, and available memory and free
        // swap are added together.
        for (QByteArray riga = meminfo.readLine(); !riga.isEmpty(); riga = meminfo.readLine())
            if (riga.startsWith("MemAvailable:") || riga.startsWith("SwapFree:")) {
                // simplified collapses the padding, so "MemAvailable:    2048 kB" splits into the
                // label, the number and the unit, and field 1 is the number.
                libera += riga.simplified().split(' ').value(1).toDouble() * 1024;
                ++trovate;
            }
        // When neither line is present, meminfo adds nothing and the result keeps whatever the
        // address-space check found.
        if (trovate > 0)
            minimo(libera);
    }
    return disponibile;
}

// Writes a text to the standard output and flushes it; false, with the reason on err, when the
// output takes it not.
bool ScriviUscita(QTextStream& out, QTextStream& err, const QString& testo, const QString& cosa)
{
    out << testo;
    // errno is cleared so that a failed flush reports its own cause and not a leftover one.
    errno = 0;
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    const int e = errno;
    // A closed standard output (EBADF) gets its own message; any other errno is described by
    // MotivoScrittura.
    err << cosa << LF << (e == EBADF ? QStringLiteral("Lo standard output è chiuso.") : MotivoScrittura(e)) << LF;
    err.flush();
    return false;
}

int EseguiCalcolo(const QStringList& argomenti, QTextStream& out, QTextStream& err, const CompositorePdf& pdf)
{
    Argomenti arg;
    QString errore;
    // A refused argument list prints the reason followed by the usage text on err, and nothing is
    // read.
    if (!Analizza(argomenti, arg, errore)) {
        err << errore << LF << LF << Uso();
        err.flush();
        return Rifiutato;
    }
    // Help only writes the usage text; it succeeds unless standard output refuses it.
    if (arg.aiuto)
        return ScriviUscita(out, err, Uso(), QStringLiteral("Impossibile scrivere sullo standard output:")) ? TuttoVerificato
                                                                                                         : Rifiutato;

    auto rifiuta = [&](const QString& motivo) {
        err << QStringLiteral("Impossibile aprire il Calcolo:") << LF << arg.calcolo << LF << LF << motivo << LF;
        err.flush();
        return Rifiutato;
    };
    // A file that fails reading or checking is refused before any output destination is examined.
    const FileCalcolo::Lettura lettura = FileCalcolo::LeggiFile(arg.calcolo);
    if (!lettura.calcolo)
        return rifiuta(lettura.errore);
    const FileCalcolo::Calcolo& letto = *lettura.calcolo;

    // Every output checked before anything is verified or written: none may be the
    // calculation itself (by a link or another name) or the other output.
    IdentitaFile ingresso, identitaJson, identitaPdf;
    // When the input's identity cannot be taken, the comparisons with the input below are skipped.
    const bool ingressoNoto = IdentitaEsistente(arg.calcolo, ingresso);
    auto rifiutaUscita = [&](const QString& cosa, const QString& percorso, const QString& motivo) {
        err << cosa << LF << percorso << LF << motivo << LF;
        err.flush();
        return Rifiutato;
    };
    const QString nelFileJson = QStringLiteral("Impossibile scrivere i risultati nel file:");
    const QString nelFilePdf = QStringLiteral("Impossibile scrivere la relazione nel file:");
    // "-" means standard output, so only a real file takes part in the identity checks.
    const bool suFileJson = !arg.json.isEmpty() && arg.json != QLatin1String("-");
    if (suFileJson) {
        if (!DestinazioneAmmessa(arg.json, identitaJson, errore))
            return rifiutaUscita(nelFileJson, arg.json, errore);
        if (ingressoNoto && identitaJson == ingresso)
            return rifiutaUscita(nelFileJson, arg.json,
                                 QStringLiteral("Il file indicato con --json è il Calcolo da verificare: non viene sostituito."));
    }
    if (!arg.pdf.isEmpty()) {
        if (!DestinazioneAmmessa(arg.pdf, identitaPdf, errore))
            return rifiutaUscita(nelFilePdf, arg.pdf, errore);
        if (ingressoNoto && identitaPdf == ingresso)
            return rifiutaUscita(nelFilePdf, arg.pdf,
                                 QStringLiteral("Il file indicato con --pdf è il Calcolo da verificare: non viene sostituito."));
        // The PDF is compared with the JSON output only when the JSON goes to a file.
        if (suFileJson && identitaPdf == identitaJson)
            return rifiutaUscita(nelFilePdf, arg.pdf,
                                 QStringLiteral("--json e --pdf indicano lo stesso file: indicare due file diversi."));
    }

    // The library's own messages, by joint.
    std::map<int, QStringList> messaggi;
    int nodoInVerifica = 0;
    // The library's messages are filed under the joint currently being verified. The callback
    // passed to RegistraCalcolo keeps nodoInVerifica up to date, and any message sent before the
    // first joint is filed under 0.
    auto registro = std::make_shared<clsGenVerNodi>([&](const std::string& testo, bool) {
        messaggi[nodoInVerifica] << QString::fromStdString(testo);
    });
    // π is computed as 4·atan(1) in double precision, then narrowed to float.
    const float piGreco = static_cast<float>(4.0 * std::atan(1.0));
    const AperturaCalcolo apertura = RegistraCalcolo(letto, registro, letto.coefficienti, piGreco,
                                                     [&nodoInVerifica](int n) { nodoInVerifica = n; });
    // One joint failing the data checks refuses the whole calculation, and no output is written.
    if (!apertura.Accettato())
        return rifiuta(QStringLiteral("Il Nodo N.%1 non supera il controllo dei dati:").arg(apertura.nodoRifiutato) + LF +
                       apertura.rifiuto);

    int esito = TuttoVerificato;
    QJsonArray nodi;
    // Joints are numbered from 1 in the library's collection, while apertura.verifiche is indexed
    // from 0, hence n - 1.
    for (int n = 1; n <= registro->Nodi->Count(); ++n) {
        const clsNodo& nodo = *registro->Nodi->Item(n);
        const EsitoVerifica& v = apertura.verifiche[static_cast<std::size_t>(n - 1)];
        QJsonObject o;
        o.insert(QStringLiteral("numero"), n);
        o.insert(QStringLiteral("tipo"), QString::fromStdString(nodo.TipoNodo));
        if (!nodo.TipoNodo.empty())
            o.insert(QStringLiteral("durataCarico"), DurataCarico::Nome(apertura.durate.Di(nodo)));
        QString testoEsito = QStringLiteral("NON ESEGUITA");
        QString messaggio;
        QJsonArray verifiche;
        // Only the last branch runs the checks. Every earlier case leaves the outcome "NON
        // ESEGUITA", which also sets the exit status to NonVerificato.
        if (nodo.TipoNodo.empty()) {
            messaggio = QStringLiteral("Nodo senza Tipo Unione: non registrato.");
        } else if (!v.errore.isNull()) {
            messaggio = QStringLiteral("Impossibile eseguire Verifica\n") + v.errore;
        } else if (!v.nonValido.isEmpty()) {
            messaggio = v.Motivo();
        } else if (!v.eseguita) {
            messaggio = messaggi[n].join(LF);
        } else {
            bool tutte = true;
            const std::vector<ControlloNodo> controlli = ControlliNodo(nodo, letto.coefficienti.normativa);
            for (const ControlloNodo& c : controlli) {
                QJsonObject j;
                j.insert(QStringLiteral("nome"), c.nome);
                j.insert(QStringLiteral("sollecitazione"), Valore(c.sollecitazione));
                j.insert(QStringLiteral("resistenza"), Valore(c.resistenza));
                j.insert(QStringLiteral("eta"), ValoreEta(Eta(c)));
                j.insert(QStringLiteral("esito"), c.esito);
                verifiche.append(j);
                // Every check is listed even after one fails; tutte only records whether all of
                // them passed.
                tutte = tutte && c.esito;
            }
            // A negative result means no check is determinant, and the field is then left out.
            if (const int d = Determinante(controlli); d >= 0) {
                const ControlloNodo& c = controlli[static_cast<std::size_t>(d)];
                o.insert(QStringLiteral("determinante"),
                         QJsonObject{{QStringLiteral("nome"), c.nome}, {QStringLiteral("eta"), ValoreEta(Eta(c))}});
            }
            testoEsito = tutte ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA");
            messaggio = messaggi[n].join(LF);
        }
        // Once a joint sets NonVerificato, later joints cannot reset it, so the status reflects
        // the worst joint.
        if (testoEsito != QLatin1String("VERIFICA"))
            esito = NonVerificato;
        o.insert(QStringLiteral("esito"), testoEsito);
        o.insert(QStringLiteral("messaggio"), messaggio);
        QJsonObject risultati;
        // Result values are written only for joints whose verification ran; the others get an
        // empty object.
        if (!nodo.TipoNodo.empty() && v.errore.isNull() && v.eseguita)
            for (const RisultatoNodo& r : RisultatoNodo::ScrittiDa(nodo))
                risultati.insert(QLatin1String(r.nome), Valore(nodo.*r.membro));
        o.insert(QStringLiteral("risultati"), risultati);
        o.insert(QStringLiteral("verifiche"), verifiche);
        nodi.append(o);
    }

    // Both outputs made, then written beside their targets, then put in place: a refused
    // output leaves the other as it was.
    QByteArray datiJson, datiPdf;
    // The JSON bytes are built whether they go to a file or to standard output.
    if (!arg.json.isEmpty()) {
        QJsonObject radice;
        radice.insert(QStringLiteral("formato"), QStringLiteral("Trevon-SL Esito"));
        radice.insert(QStringLiteral("versione"), 1);
        radice.insert(QStringLiteral("normativa"), Normative::Nome(letto.coefficienti.normativa));
        radice.insert(QStringLiteral("nodi"), nodi);
        datiJson = QJsonDocument(radice).toJson(QJsonDocument::Indented);
    }
    // Qt's report layout does not survive running out of memory: a report that cannot fit is
    // refused before it is begun.
    if (!arg.pdf.isEmpty()) {
        // At 0.22 MiB per joint, 1000 joints need about 220 MiB. The report is refused only when
        // availability is known and smaller; the message rounds the need up and the available
        // memory down.
        const double serve = MemoriaPdfNodo * registro->Nodi->Count();
        const double disponibile = MemoriaDisponibile();
        if (disponibile >= 0 && serve > disponibile) {
            err << MemoriaEsaurita() << LF
                << QStringLiteral("La relazione di %1 nodi richiede circa %2 MB, ne sono disponibili circa %3 MB.")
                       .arg(registro->Nodi->Count())
                       .arg(std::ceil(serve / (1024 * 1024)), 0, 'f', 0)
                       .arg(std::floor(std::max(0.0, disponibile) / (1024 * 1024)), 0, 'f', 0)
                << LF;
            err.flush();
            return Rifiutato;
        }
    }
    // The composer fills datiPdf in memory. An empty composer or a failed composition refuses the
    // report before any file is touched.
    if (!arg.pdf.isEmpty() &&
        (!pdf || !pdf(*registro, letto.coefficienti, apertura.tipologie, apertura.durate, letto.progetto, datiPdf, errore)))
        return rifiutaUscita(nelFilePdf, arg.pdf, errore);
    FileInPreparazione fileJson, filePdf;
    // Both files are written beside their targets before either is confirmed, so a failed write
    // leaves both targets unchanged.
    if (suFileJson && !fileJson.Scrivi(arg.json, datiJson, errore))
        return rifiutaUscita(nelFileJson, arg.json, errore);
    if (!arg.pdf.isEmpty() && !filePdf.Scrivi(arg.pdf, datiPdf, errore))
        return rifiutaUscita(nelFilePdf, arg.pdf, errore);
    // Confirmation puts the JSON in place first and the PDF second.
    if (suFileJson && !fileJson.Conferma(errore))
        return rifiutaUscita(nelFileJson, arg.json, errore);
    if (!arg.pdf.isEmpty() && !filePdf.Conferma(errore))
        return rifiutaUscita(nelFilePdf, arg.pdf, errore);
    // Standard output is written last, after the files are in place; a failure here still exits
    // with Rifiutato.
    if (arg.json == QLatin1String("-") &&
        !ScriviUscita(out, err, QString::fromUtf8(datiJson), QStringLiteral("Impossibile scrivere i risultati sullo standard output:")))
        return Rifiutato;
    return esito;
}

}  // namespace

int Esegui(const QStringList& argomenti, QTextStream& out, QTextStream& err, const CompositorePdf& pdf)
{
    // std::bad_alloc thrown anywhere during the run becomes the out-of-memory message and exit
    // status Rifiutato.
    try {
        return EseguiCalcolo(argomenti, out, err, pdf);
    } catch (const std::bad_alloc&) {
        err << MemoriaEsaurita() << LF;
        err.flush();
        return Rifiutato;
    }
}

}  // namespace LineaComando
