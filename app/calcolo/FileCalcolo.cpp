/*
 * Reads and writes a calculation file as indented JSON holding a format tag, a version, the code,
 * the project data, the coefficients and the joints. Leggi checks every value; its helpers throw
 * Rifiuto with a location prefix, and the first one becomes Lettura::errore, so a file is accepted
 * whole or refused with a single message. LeggiFile opens a path by its system bytes, refuses
 * non-regular files and oversized content, and adds the SHA-256 Impronta of the raw bytes.
 * ImprontaSuDisco recomputes that hash from the disk. Scrivi writes every float through PerJson so
 * it reads back to the same float.
 */
#include "calcolo/FileCalcolo.h"

#include "calcolo/GeometriaNodo.h"
#include "calcolo/LimitiFisici.h"
#include "calcolo/NomiFile.h"
#include "calcolo/Numeri.h"
#include "calcolo/ProprietaMateriali.h"
#include "calcolo/TestiBrevi.h"
#include "calcolo/TipiNodo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace FileCalcolo {

namespace {

QString TroppoGrande()
{
    // MassimaDimensione is in bytes; the message shows it in whole MB by integer division.
    return QStringLiteral("Il file è troppo grande per essere un Calcolo di Trevon-SL (al massimo %1 MB).")
        .arg(MassimaDimensione / (1024 * 1024));
}

const QString Formato = QStringLiteral("Trevon-SL Calcolo");

// Pairs a file key with the clsNodo member it fills. Order matters: LeggiNodo treats entries 0, 1,
// 4 and 5 (tv, Lv, tvB, LvB) as notch measures.
struct ValoreNodo {
    const char* chiave;
    float clsNodo::*campo;
};
const ValoreNodo valoriNodo[] = {
    {"tv", &clsNodo::tv},               {"Lv", &clsNodo::Lv},
    {"ReazioneY", &clsNodo::ReazioneY}, {"LunghezzaAppoggio", &clsNodo::LunghezzaAppoggio},
    {"tvB", &clsNodo::tvB},             {"LvB", &clsNodo::LvB},
};

// The JSON parser's errors in Italian.
QString TestoErroreJson(QJsonParseError::ParseError e)
{
    switch (e) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("oggetto non chiuso");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("manca il separatore \":\"");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("elenco non chiuso");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("manca il separatore \",\"");
    case QJsonParseError::IllegalValue: return QStringLiteral("valore non ammesso");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("il file finisce dentro un numero");
    case QJsonParseError::IllegalNumber: return QStringLiteral("numero non valido");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("sequenza di escape non valida");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("testo non in UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("testo non chiuso");
    case QJsonParseError::MissingObject: return QStringLiteral("manca un oggetto");
    case QJsonParseError::DeepNesting: return QStringLiteral("annidamento troppo profondo");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("documento troppo grande");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("caratteri in eccesso dopo la fine");
    case QJsonParseError::NoError: break;
    }
    // NoError, or any code not listed above, falls through to the generic syntax message.
    return QStringLiteral("errore di sintassi");
}

// A refusal while reading: the reason, in Italian.
struct Rifiuto : std::runtime_error {
    // The QString is kept alongside the narrow what() text, so Leggi reports the message exactly
    // as built; only Leggi catches this type.
    explicit Rifiuto(const QString& t) : std::runtime_error(t.toStdString()), testo(t) {}
    QString testo;
};

QJsonValue Campo(const QJsonObject& o, const char* chiave, const QString& dove)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    // Only an absent key is refused here; a key present as null passes and fails the type check of
    // the caller.
    if (v.isUndefined())
        throw Rifiuto(dove + QStringLiteral("manca il valore \"%1\".").arg(QLatin1String(chiave)));
    return v;
}

float Numero(const QJsonObject& o, const char* chiave, const QString& dove)
{
    const QJsonValue v = Campo(o, chiave, dove);
    // The NaN default makes a non-number fail isfinite. The float-max bound keeps the cast from
    // turning a large double into an infinity.
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!v.isDouble() || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw Rifiuto(dove + QStringLiteral("il valore \"%1\" non è un numero valido.").arg(QLatin1String(chiave)));
    return static_cast<float>(d);
}

qint64 Intero(const QJsonObject& o, const char* chiave, const QString& dove, qint64 minimo, qint64 massimo)
{
    const QJsonValue v = Campo(o, chiave, dove);
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    // For example, 2.5 fails the floor test and 0 fails a minimum of 1. The message quotes the
    // allowed range.
    if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(minimo) ||
        d > static_cast<double>(massimo))
        throw Rifiuto(dove + QStringLiteral("il valore \"%1\" deve essere un numero intero da %2 a %3.")
                                 .arg(QLatin1String(chiave))
                                 .arg(minimo)
                                 .arg(massimo));
    return static_cast<qint64>(d);
}

QString Testo(const QJsonObject& o, const char* chiave, const QString& dove)
{
    const QJsonValue v = Campo(o, chiave, dove);
    if (!v.isString())
        throw Rifiuto(dove + QStringLiteral("il valore \"%1\" deve essere un testo.").arg(QLatin1String(chiave)));
    return v.toString();
}

void Positivo(float v, const QString& dove, const QString& nome)
{
    // Written as !(v > 0) so that NaN is refused too.
    if (!(v > 0.0f))
        throw Rifiuto(dove + nome + QStringLiteral(" deve essere maggiore di 0."));
}

void NonNegativo(float v, const QString& dove, const QString& nome)
{
    if (v < 0.0f)
        throw Rifiuto(dove + nome + QStringLiteral(" non può essere negativo."));
}

// The physical upper bound of a length (cm) or force (kN, in magnitude).
void AlPiu(float v, float massimo, const QString& unita, const QString& dove, const QString& nome)
{
    if (std::fabs(v) > massimo)
        throw Rifiuto(dove + nome + QStringLiteral(" = %1 è fuori dall'intervallo ammesso: al più %2 %3.")
                                        .arg(Numeri::Testo(v), Numeri::Testo(massimo), unita));
}

std::shared_ptr<clsAsta> LeggiAsta(const QJsonValue& valore, const QString& tipo, int k, const QString& doveNodo,
                                   TipologieMateriali& tipologie, const Coefficienti& coefficienti)
{
    // doveNodo ends in ": ", which is dropped so the prefix "Nodo N.3: " becomes "Nodo N.3, Asta
    // N.2: ".
    const QString dove = doveNodo.left(doveNodo.size() - 2) + QStringLiteral(", Asta N.%1: ").arg(k);
    if (!valore.isObject())
        throw Rifiuto(dove + QStringLiteral("i dati dell'asta non sono leggibili."));
    const QJsonObject o = valore.toObject();
    auto a = std::make_shared<clsAsta>();
    const QString sezione = Testo(o, "TipoSezione", dove);
    if (sezione != QStringLiteral("Rettangolare") && sezione != QStringLiteral("Circolare"))
        throw Rifiuto(dove + QStringLiteral("tipo di sezione sconosciuto \"%1\".").arg(Abbreviato(sezione)));
    a->TipoSezione = sezione.toStdString();
    a->Base = Numero(o, "Base", dove);
    a->Altezza = Numero(o, "Altezza", dove);
    a->Angolo = Numero(o, "Angolo", dove);
    a->SforzoAssiale = Numero(o, "SforzoAssiale", dove);
    // For a circular section Base holds the radius, and Altezza may be zero; a rectangular one
    // needs both positive.
    Positivo(a->Base, dove, sezione == QStringLiteral("Circolare") ? QStringLiteral("il Raggio della sezione")
                                                                    : QStringLiteral("la Base della sezione"));
    if (sezione == QStringLiteral("Rettangolare"))
        Positivo(a->Altezza, dove, QStringLiteral("l'Altezza della sezione"));
    else
        NonNegativo(a->Altezza, dove, QStringLiteral("l'Altezza della sezione"));
    NonNegativo(a->Angolo, dove, QStringLiteral("l'Angolo"));
    const TipoNodo* t = TipoNodo::perNome(tipo);
    // The type's horizontal bar (the tie) must lie at angle 0; an unknown type skips this check.
    if (t && k == t->astaOrizzontale && a->Angolo != 0.0f)
        throw Rifiuto(dove + QStringLiteral("l'Angolo della catena deve essere zero."));
    // A negative axial force is refused rather than turned positive, since only its magnitude is
    // registered.
    NonNegativo(a->SforzoAssiale, dove, QStringLiteral("lo Sforzo Assiale (se ne registra il valore assoluto)"));
    AlPiu(a->Base, LimitiFisici::Lunghezza, QStringLiteral("cm"), dove,
          sezione == QStringLiteral("Circolare") ? QStringLiteral("il Raggio della sezione") : QStringLiteral("la Base della sezione"));
    AlPiu(a->Altezza, LimitiFisici::Lunghezza, QStringLiteral("cm"), dove, QStringLiteral("l'Altezza della sezione"));
    AlPiu(a->SforzoAssiale, LimitiFisici::Forza, QStringLiteral("kN"), dove, QStringLiteral("lo Sforzo Assiale"));

    const QJsonValue m = Campo(o, "materiale", dove);
    if (!m.isObject())
        throw Rifiuto(dove + QStringLiteral("i dati del materiale non sono leggibili."));
    const QJsonObject mat = m.toObject();
    a->NumeroMateriale = static_cast<std::int32_t>(Intero(mat, "Numero", dove, 1, std::numeric_limits<std::int32_t>::max()));
    a->DescrizioneMateriale = Testo(mat, "Descrizione", dove).toStdString();
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte()) {
        // Converted to Latin-1 because Numero and Campo take a char key.
        const QByteArray chiave = p.chiaveFile.toLatin1();
        (*a).*p.membro = Numero(mat, chiave.constData(), dove);
        if (const QString fuori = p.FuoriIntervallo((*a).*p.membro); !fuori.isEmpty())
            throw Rifiuto(dove + QStringLiteral("materiale: ") + fuori);
    }
    // Files written before the type was stated have none: the description's words then name it.
    if (mat.contains(QStringLiteral("Tipologia")))
        tipologie.Imposta(a, static_cast<int>(Intero(mat, "Tipologia", dove, 1, Tipologia::Massima)));
    // The type comes from the file, or else from the description's words. A type with no γM row
    // under this code is refused; for example, RigaTipologia gives 0 for the type the NTC 2008
    // table lacks. This is why the coefficients and code must be read before the joints.
    if (const int t = tipologie.Di(*a); t != Tipologia::Nessuna && coefficienti.RigaTipologia(t) == 0)
        throw Rifiuto(dove + QStringLiteral("il materiale è di Tipologia \"%1\", che la %2 non prevede.")
                                 .arg(Tipologia::Nome(t), Normative::Nome(coefficienti.normativa)));
    return a;
}

std::shared_ptr<clsNodo> LeggiNodo(const QJsonValue& valore, int n, Calcolo& calcolo)
{
    const QString dove = QStringLiteral("Nodo N.%1: ").arg(n);
    if (!valore.isObject())
        throw Rifiuto(dove + QStringLiteral("i dati del nodo non sono leggibili."));
    const QJsonObject o = valore.toObject();
    auto nodo = std::make_shared<clsNodo>();
    const QString tipo = Testo(o, "tipo", dove);
    const TipoNodo* t = TipoNodo::perNome(tipo);
    // An empty type is accepted as a joint not yet typed; it must then carry no bars (attese is
    // 0).
    if (!tipo.isEmpty() && t == nullptr)
        throw Rifiuto(dove + QStringLiteral("tipo di nodo sconosciuto \"%1\".").arg(Abbreviato(tipo)));
    nodo->TipoNodo = tipo.toStdString();
    for (const ValoreNodo& v : valoriNodo)
        (*nodo).*v.campo = Numero(o, v.chiave, dove);

    // The notch measures a type asks for must be positive; the others are kept as saved
    // (a value left by an earlier type) and only may not be negative.
    for (int i : {0, 1, 4, 5}) {
        const float v = (*nodo).*valoriNodo[i].campo;
        const QString nome = QStringLiteral("la misura %1").arg(QLatin1String(valoriNodo[i].chiave));
        int misura = 0;   // txtMis index of this value
        // Finds which of the four form measures, if any, this value feeds, by comparing member
        // pointers with MisureNodo.
        for (int m = 1; m <= 4; ++m)
            if (MisureNodo[static_cast<std::size_t>(m - 1)] == valoriNodo[i].campo)
                misura = m;
        if (t && t->UsaMisura(misura))
            Positivo(v, dove, nome);
        else
            NonNegativo(v, dove, nome);
        AlPiu(v, LimitiFisici::Lunghezza, QStringLiteral("cm"), dove, nome);
    }
    // The support length and the reaction are bounded in magnitude; the reaction may be negative.
    AlPiu(nodo->LunghezzaAppoggio, LimitiFisici::Lunghezza, QStringLiteral("cm"), dove,
          QStringLiteral("la Lunghezza dell'Appoggio"));
    AlPiu(nodo->ReazioneY, LimitiFisici::Forza, QStringLiteral("kN"), dove, QStringLiteral("la Reazione Vincolare"));
    // Zero means no support; the reaction's sign is ignored by the check.
    if (nodo->LunghezzaAppoggio < 0.0f)
        throw Rifiuto(dove + QStringLiteral("la Lunghezza dell'Appoggio non può essere minore di 0."));

    const QJsonValue aste = Campo(o, "aste", dove);
    if (!aste.isArray())
        throw Rifiuto(dove + QStringLiteral("l'elenco delle aste non è leggibile."));
    const QJsonArray elenco = aste.toArray();
    const int attese = t ? t->NumeroAste() : 0;
    // The bar count must match the type exactly, in both directions.
    if (elenco.size() != attese)
        throw Rifiuto(dove + QStringLiteral("il nodo ha %1 aste, il suo tipo ne prevede %2.")
                                 .arg(elenco.size())
                                 .arg(attese));
    for (int k = 1; k <= attese; ++k)
        nodo->Asta->Add(LeggiAsta(elenco.at(k - 1), tipo, k, dove, calcolo.tipologie, calcolo.coefficienti));
    if (t) {
        std::vector<double> angoli;
        for (int k = 1; k <= attese; ++k)
            angoli.push_back(nodo->Asta->Item(k)->Angolo);
        FuoriGeometria e;
        // AngoliValidi names the offending bar, and the location is rebuilt in the same "Nodo N.n,
        // Asta N.k: " form.
        if (!AngoliValidi(*t, angoli, e))
            throw Rifiuto(dove.left(dove.size() - 2) + QStringLiteral(", Asta N.%1: ").arg(e.asta) + e.messaggio);
    }
    // AsteReg is set only for a type that has bars.
    nodo->AsteReg = attese > 0;
    // Without the key the joint gets no entry, and DurateCarico::Di then reports Permanente.
    if (o.contains(QStringLiteral("durataCarico"))) {
        const QString durata = Testo(o, "durataCarico", dove);
        const int d = DurataCarico::PerNome(durata);
        if (d == 0)
            throw Rifiuto(dove + QStringLiteral("classe di durata del carico sconosciuta \"%1\" (ammesse: %2).")
                                     .arg(Abbreviato(durata), DurataCarico::Nomi().join(QStringLiteral(", "))));
        // The duration is keyed by this new record, so it stays with the calculation that holds
        // the joint.
        calcolo.durate.Imposta(nodo, d);
    }
    return nodo;
}

}  // namespace

double PerJson(float v)
{
    char testo[64];
    // to_chars gives the shortest text that reads back to the same float, for example "0.1" for
    // 0.1f. Parsed as a double, it keeps the JSON free of float-to-double digits such as
    // 0.100000001490116.
    const auto fine = std::to_chars(testo, testo + sizeof testo, v).ptr;
    double d = 0;
    std::from_chars(testo, fine, d);
    return d;
}

Lettura LeggiFile(const QString& percorso)
{
    Lettura esito;
    // Only a regular file: a FIFO would block the program for ever, a device would read
    // without end.
    struct stat info {};
    const QByteArray nome = NomiFile::AlSistema(percorso);
    // If stat itself fails, the path falls through to open, whose errno then names the reason.
    if (::stat(nome.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        esito.errore = QStringLiteral("Il percorso non indica un file ordinario (è una cartella, un dispositivo o "
                                      "un canale): non può contenere un Calcolo.");
        return esito;
    }
    // Opened by the name's own bytes, which need not be UTF-8.
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    // QFile takes ownership of the descriptor only when its open succeeds, hence the explicit
    // close on the failure path.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        esito.errore = QStringLiteral("Il file non può essere letto (") + QString::fromLocal8Bit(std::strerror(errno)) +
                       QStringLiteral(").");
        if (fd >= 0)
            ::close(fd);
        return esito;
    }
    // Read at most one byte past the limit, whatever size the file claims.
    const QByteArray dati = file.read(MassimaDimensione + 1);
    if (file.size() > MassimaDimensione || dati.size() > MassimaDimensione) {
        esito.errore = TroppoGrande();
        return esito;
    }
    esito = Leggi(dati);
    // The hash covers the raw bytes, a byte-order mark included, so it matches ImprontaSuDisco on
    // the same file.
    esito.impronta = Impronta(dati);
    return esito;
}

QByteArray Impronta(const QByteArray& dati) { return QCryptographicHash::hash(dati, QCryptographicHash::Sha256); }

QByteArray ImprontaSuDisco(const QString& percorso)
{
    struct stat info {};
    const QByteArray nome = NomiFile::AlSistema(percorso);
    // An empty result means no hash could be taken; a SHA-256 result is never empty.
    if (::stat(nome.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    // addData reads the device to its end, and a read failure gives the empty result.
    if (!h.addData(&file))
        return {};
    return h.result();
}

QByteArray Scrivi(const Calcolo& calcolo)
{
    QJsonArray nodi;
    for (const std::shared_ptr<clsNodo>& nodo : calcolo.nodi) {
        QJsonObject n;
        n.insert(QStringLiteral("tipo"), QString::fromStdString(nodo->TipoNodo));
        for (const ValoreNodo& v : valoriNodo)
            n.insert(QLatin1String(v.chiave), PerJson((*nodo).*v.campo));
        QJsonArray aste;
        for (int k = 1; k <= nodo->Asta->Count(); ++k) {
            const clsAsta& a = *nodo->Asta->Item(k);
            QJsonObject m;
            m.insert(QStringLiteral("Numero"), static_cast<qint64>(a.NumeroMateriale));
            m.insert(QStringLiteral("Descrizione"), QString::fromStdString(a.DescrizioneMateriale));
            for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
                m.insert(p.chiaveFile, PerJson(a.*p.membro));
            // Tipologia is written only when a type is known; on reading, a missing type falls
            // back to the description.
            if (const int t = calcolo.tipologie.Di(a); t != Tipologia::Nessuna)
                m.insert(QStringLiteral("Tipologia"), t);
            QJsonObject o;
            o.insert(QStringLiteral("TipoSezione"), QString::fromStdString(a.TipoSezione));
            o.insert(QStringLiteral("Base"), PerJson(a.Base));
            o.insert(QStringLiteral("Altezza"), PerJson(a.Altezza));
            o.insert(QStringLiteral("Angolo"), PerJson(a.Angolo));
            o.insert(QStringLiteral("SforzoAssiale"), PerJson(a.SforzoAssiale));
            o.insert(QStringLiteral("materiale"), m);
            aste.append(o);
        }
        n.insert(QStringLiteral("aste"), aste);
        // The duration is always written, so a joint with no entry is written as "Permanente".
        n.insert(QStringLiteral("durataCarico"), DurataCarico::Nome(calcolo.durate.Di(*nodo)));
        nodi.append(n);
    }
    const Coefficienti& c = calcolo.coefficienti;
    QJsonArray kmod, gammaM;
    for (const auto& classe : c.kmod) {
        QJsonArray riga;
        for (float v : classe)
            riga.append(PerJson(v));
        kmod.append(riga);
    }
    for (float v : c.gammaM)
        gammaM.append(PerJson(v));
    QJsonObject coefficienti;
    coefficienti.insert(QStringLiteral("classeServizio"), c.classeServizio);
    coefficienti.insert(QStringLiteral("colonnaGammaM"), QString(QLatin1Char(c.colonnaGammaM)));
    coefficienti.insert(QStringLiteral("kmod"), kmod);
    coefficienti.insert(QStringLiteral("gammaM"), gammaM);

    QJsonObject radice;
    radice.insert(QStringLiteral("formato"), Formato);
    radice.insert(QStringLiteral("versione"), Versione);
    radice.insert(QStringLiteral("normativa"), Normative::Nome(c.normativa));
    QJsonObject progetto;
    for (const DatiProgetto::Campo& campo : DatiProgetto::Campi())
        progetto.insert(QLatin1String(campo.chiave), calcolo.progetto.*campo.membro);
    radice.insert(QStringLiteral("progetto"), progetto);
    radice.insert(QStringLiteral("coefficienti"), coefficienti);
    radice.insert(QStringLiteral("nodi"), nodi);
    // The same data always give the same bytes, which is what CalcoloInCorso compares to decide
    // whether anything needs saving.
    return QJsonDocument(radice).toJson(QJsonDocument::Indented);
}

Lettura Leggi(const QByteArray& dati)
{
    Lettura esito;
    const QString nonCalcolo = QStringLiteral("Il file non contiene un Calcolo di Trevon-SL.");
    // Whitespace-only content counts as empty.
    if (dati.trimmed().isEmpty()) {
        esito.errore = QStringLiteral("Il file è vuoto.");
        return esito;
    }
    // Checked here too for callers that pass bytes without going through LeggiFile.
    if (dati.size() > MassimaDimensione) {
        esito.errore = TroppoGrande();
        return esito;
    }
    QByteArray testo = dati;
    // The three bytes are the UTF-8 byte-order mark.
    if (testo.startsWith("\xEF\xBB\xBF"))   // a byte-order mark left by a text editor
        testo.remove(0, 3);
    // Content that is not a JSON object is called "not a calculation" instead of being reported as
    // a syntax error.
    if (!testo.trimmed().startsWith('{')) {
        esito.errore = nonCalcolo;
        return esito;
    }
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError) {
        esito.errore = QStringLiteral("Il file è danneggiato o incompleto (errore al carattere %1: %2).")
                           .arg(errore.offset)
                           .arg(TestoErroreJson(errore.error));
        return esito;
    }
    const QJsonObject radice = documento.object();
    // A missing or non-text formato reads as an empty string and gets the same "not a calculation"
    // message.
    if (radice.value(QStringLiteral("formato")).toString() != Formato) {
        esito.errore = nonCalcolo;
        return esito;
    }
    try {
        // An empty prefix: top-level messages name only the key.
        const QString dove;
        const qint64 versione = Intero(radice, "versione", dove, 1, std::numeric_limits<int>::max());
        // Any format from 1 up to this program's Versione is read; a newer one is refused with
        // both numbers.
        if (versione > Versione)
            throw Rifiuto(QStringLiteral("Il file è stato scritto da una versione più recente di Trevon-SL "
                                         "(formato %1; questo programma legge fino al formato %2).\n"
                                         "Aggiornare il programma per aprirlo.")
                              .arg(versione)
                              .arg(Versione));
        Calcolo calcolo;
        Coefficienti& cf = calcolo.coefficienti;
        // A file without the key was computed under NTC 2008.
        if (radice.contains(QStringLiteral("normativa"))) {
            const QString nome = Testo(radice, "normativa", dove);
            const std::optional<Normativa> n = Normative::PerNome(nome);
            if (!n)
                throw Rifiuto(QStringLiteral("Normativa sconosciuta \"%1\" (ammesse: %2).")
                                  .arg(Abbreviato(nome), Normative::Nomi().join(QStringLiteral(", "))));
            cf.normativa = *n;
        }
        const QJsonValue c = Campo(radice, "coefficienti", dove);
        if (!c.isObject())
            throw Rifiuto(QStringLiteral("I coefficienti della normativa non sono leggibili."));
        const QJsonObject coeff = c.toObject();
        const QString doveCoeff = QStringLiteral("Coefficienti: ");
        cf.classeServizio = static_cast<int>(Intero(coeff, "classeServizio", doveCoeff, 1, 3));
        char colonna = 'A';
        if (coeff.contains(QStringLiteral("colonnaGammaM"))) {
            const QString testoColonna = Testo(coeff, "colonnaGammaM", doveCoeff);
            if (testoColonna != QLatin1String("A") && testoColonna != QLatin1String("B"))
                throw Rifiuto(doveCoeff + QStringLiteral("\"colonnaGammaM\" deve essere \"A\" o \"B\"."));
            // The code is read before the column, so column B in an NTC 2008 file is refused.
            if (testoColonna == QLatin1String("B") && cf.normativa != Normativa::NTC2018)
                throw Rifiuto(doveCoeff + QStringLiteral("la colonna B dei coefficienti \u03b3M esiste solo nella NTC 2018."));
            colonna = testoColonna.at(0).toLatin1();
        }
        // Where the file has no table, the code's own applies.
        const Coefficienti predefiniti = Coefficienti::Predefiniti(cf.normativa, colonna);
        cf.colonnaGammaM = predefiniti.colonnaGammaM;
        cf.kmod = predefiniti.kmod;
        cf.gammaM = predefiniti.gammaM;
        // A list of numbers under a key: the message names the key, as a single value's does.
        auto numeri = [&](const char* chiave, const QJsonValue& v, std::size_t quanti, const QString& forma) {
            const QJsonArray a = v.toArray();
            if (!v.isArray() || a.size() != static_cast<qsizetype>(quanti))
                throw Rifiuto(doveCoeff + forma);
            std::vector<float> valori;
            for (qsizetype i = 0; i < a.size(); ++i) {
                QJsonObject uno;
                uno.insert(QLatin1String(chiave), a.at(i));
                valori.push_back(Numero(uno, chiave, doveCoeff));
            }
            return valori;
        };
        bool kmodPermanenti = false;   // the version-1 form: the permanent column only
        if (coeff.contains(QStringLiteral("kmod"))) {
            const QJsonValue v = coeff.value(QStringLiteral("kmod"));
            const QJsonArray a = v.toArray();
            // A flat list (or an empty one) is the version-1 form: three permanent-duration
            // values, with the other durations keeping the code's defaults. An empty list then
            // fails the count with the 3-number message. A non-array value takes the other branch
            // and fails there.
            if (v.isArray() && (a.isEmpty() || !a.at(0).isArray())) {
                kmodPermanenti = true;
                const std::vector<float> permanenti = numeri("kmod", v, 3, QStringLiteral("\"kmod\" deve contenere 3 numeri."));
                for (std::size_t i = 0; i < 3; ++i)
                    cf.kmod[i][0] = permanenti[i];
            } else {
                const QString forma = QStringLiteral("\"kmod\" deve contenere 3 righe (classi di servizio 1–3) di 5 numeri "
                                                     "(dalla durata permanente all'istantanea).");
                // The full form is 3 rows of 5 numbers, indexed as [service class - 1][duration -
                // 1].
                if (!v.isArray() || a.size() != 3)
                    throw Rifiuto(doveCoeff + forma);
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::vector<float> riga = numeri("kmod", a.at(static_cast<qsizetype>(i)), 5, forma);
                    std::copy(riga.begin(), riga.end(), cf.kmod[i].begin());
                }
            }
        }
        // The list must have exactly as many entries as the code's table: 6 under NTC 2008, 7
        // under NTC 2018.
        if (coeff.contains(QStringLiteral("gammaM")))
            cf.gammaM = numeri("gammaM", coeff.value(QStringLiteral("gammaM")), predefiniti.gammaM.size(),
                               QStringLiteral("\"gammaM\" deve contenere %1 numeri, le righe della Tabella 4.4.III "
                                              "della %2.")
                                   .arg(predefiniti.gammaM.size())
                                   .arg(Normative::Nome(cf.normativa)));
        // Physical ranges: kmod reduces or at most slightly raises a strength (instantaneous
        // actions reach 1,10); a partial factor never lowers the safety below 1.
        for (std::size_t i = 0; i < cf.kmod.size(); ++i)
            for (std::size_t d = 0; d < cf.kmod[i].size(); ++d) {
                const float v = cf.kmod[i][d];
                // The message locates the value. For example, kmod[1][4] = 1.2 reads "classe di
                // servizio 2, durata istantanea"; in the version-1 form the duration is left out.
                if (!(v > 0.0f && v <= 1.1f))
                    throw Rifiuto(doveCoeff + QStringLiteral("il valore %1 di \"kmod\" (classe di servizio %2%3) è fuori "
                                                             "dall'intervallo ammesso: maggiore di 0 e al più 1,1.")
                                                  .arg(Numeri::Testo(v))
                                                  .arg(i + 1)
                                                  .arg(kmodPermanenti ? QString()
                                                                      : QStringLiteral(", durata ") +
                                                                            DurataCarico::Nome(static_cast<int>(d) + 1).toLower()));
            }
        for (std::size_t i = 0; i < cf.gammaM.size(); ++i) {
            const float v = cf.gammaM[i];
            // Every γM row, including the last one at 1.00 in the defaults, must lie between 1 and
            // 2.
            if (!(v >= 1.0f && v <= 2.0f))
                throw Rifiuto(doveCoeff + QStringLiteral("il valore %1 di \"gammaM\" (riga %2 della tabella) è fuori "
                                                         "dall'intervallo ammesso: da 1 a 2.")
                                              .arg(Numeri::Testo(v))
                                              .arg(i + 1));
        }

        if (radice.contains(QStringLiteral("progetto"))) {
            const QJsonValue v = radice.value(QStringLiteral("progetto"));
            if (!v.isObject())
                throw Rifiuto(QStringLiteral("I dati del progetto non sono leggibili."));
            const QJsonObject o = v.toObject();
            const QString doveProgetto = QStringLiteral("Dati Progetto: ");
            for (const DatiProgetto::Campo& campo : DatiProgetto::Campi()) {
                // A missing project field keeps its default; only present fields are checked and
                // copied.
                if (!o.contains(QLatin1String(campo.chiave)))
                    continue;
                const QString testo = Testo(o, campo.chiave, doveProgetto);
                // The notes have their own, separate length limit.
                const int massimo = campo.membro == &DatiProgetto::note ? DatiProgetto::MassimoNote : DatiProgetto::MassimoCampo;
                if (testo.size() > massimo)
                    throw Rifiuto(doveProgetto + QStringLiteral("il valore \"%1\" supera i %2 caratteri.")
                                                     .arg(QLatin1String(campo.chiave))
                                                     .arg(massimo));
                calcolo.progetto.*campo.membro = testo;
            }
        }

        const QJsonValue nodi = Campo(radice, "nodi", dove);
        if (!nodi.isArray())
            throw Rifiuto(QStringLiteral("L'elenco dei nodi non è leggibile."));
        const QJsonArray elenco = nodi.toArray();
        // A calculation must hold at least one joint and at most MassimoNodi.
        if (elenco.isEmpty())
            throw Rifiuto(QStringLiteral("Il Calcolo non contiene alcun nodo."));
        if (elenco.size() > MassimoNodi)
            throw Rifiuto(QStringLiteral("Il Calcolo contiene %1 nodi, più dei %2 ammessi.")
                              .arg(elenco.size())
                              .arg(MassimoNodi));
        for (qsizetype i = 0; i < elenco.size(); ++i)
            calcolo.nodi.push_back(LeggiNodo(elenco.at(i), static_cast<int>(i + 1), calcolo));
        // The calculation is handed over only after every check has passed; a refusal leaves
        // esito.calcolo as it was default-constructed.
        esito.calcolo = std::move(calcolo);
    } catch (const Rifiuto& r) {
        // Only Rifiuto is caught here; any other exception propagates to the caller.
        esito.errore = r.testo;
    }
    return esito;
}

}  // namespace FileCalcolo
