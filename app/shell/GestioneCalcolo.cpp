/*
 * Handles the lifecycle of the single calculation held by the CalcoloInCorso instance: its window
 * title, saving, opening, the recent files and the question before unsaved work is replaced.
 * Saving goes from SalvaCalcolo through the editor's pending edits and a file choice to
 * SalvaCalcoloIn. That function checks that no other program changed the file and that the bytes
 * read back, then writes them and marks the calculation saved. Opening settles pending edits and
 * unsaved changes through PrimaDiAprire first. ApriCalcoloDaFile then reads the file and registers
 * every joint into a fresh register, replacing the calculation in memory only once the whole file
 * is accepted. The last folder and the recent files are kept in QSettings.
 */
#include "shell/GestioneCalcolo.h"

#include "calcolo/AperturaCalcolo.h"
#include "calcolo/DatiNodo.h"
#include "calcolo/ScritturaFile.h"
#include "calcolo/TestiBrevi.h"
#include "comune/Avanzamento.h"
#include "comune/CartellaProposta.h"
#include "calcolo/CalcoloInCorso.h"
#include "editor/frmNodi.h"
#include "materials/DatabaseMateriali.h"
#include "shell/DialoghiFile.h"
#include "shell/GestioneNodi.h"
#include "shell/ModuloTrevon.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <map>
#include <optional>

namespace ModuloTrevon {

namespace {

CalcoloInCorso& calcolo() { return CalcoloInCorso::Istanza(); }

const QString chiaveCartella = QStringLiteral("Calcolo/UltimaCartella");
const QString LF = QStringLiteral("\n");

QString UltimaCartella()
{
    return CartellaProposta(QSettings().value(chiaveCartella).toString());
}

const QString chiaveRecenti = QStringLiteral("Calcolo/Recenti");
constexpr int MassimoRecenti = 8;

// The folder of the last calculation file, and the file at the head of the recent ones.
void RicordaCartella(const QString& file)
{
    QSettings impostazioni;
    impostazioni.setValue(chiaveCartella, QFileInfo(file).absolutePath());
    const QString assoluto = QFileInfo(file).absoluteFilePath();
    // The file moves to the head without duplicates: with [B, A, C] and A saved, the list becomes
    // [A, B, C]; past 8 entries the oldest are dropped.
    QStringList recenti = impostazioni.value(chiaveRecenti).toStringList();
    recenti.removeAll(assoluto);
    recenti.prepend(assoluto);
    while (recenti.size() > MassimoRecenti)
        recenti.removeLast();
    impostazioni.setValue(chiaveRecenti, recenti);
}

// Unregistered edits in the editor: the editor's own prompt, then registration and verification.
bool RegistraModificheEditor(const QString& domanda)
{
    frmNodi* f = EditorAperto();
    // Without an open editor there is nothing to register, so the caller may go on.
    return f == nullptr || f->RegistraSeModificato(domanda);
}

}  // namespace

QString PercorsoCalcolo() { return calcolo().Percorso(); }

void NuovoCalcoloSenzaFile()
{
    calcolo().DimenticaFile();
    calcolo().ImpostaProgetto({});   // a new calculation belongs to no project yet
}

FileCalcolo::Calcolo CalcoloCorrente() { return calcolo().Dati(); }

bool CalcoloDaSalvare() { return calcolo().DaSalvare(); }

QString TitoloCalcolo()
{
    const QString programma = QStringLiteral("Trevon-SL  \u2013  Verifica Unioni a Dente in Legno");
    // Without a register there is no calculation, so the title names only the program.
    if (!calcolo().registro)
        return programma;
    const QString percorso = calcolo().Percorso();
    // A calculation with no file shows "Nuovo Calcolo"; "[*]" is where Qt shows the
    // window-modified mark when this string is used as a widget's title.
    return programma + QStringLiteral("  \u2013  ") +
           (percorso.isEmpty() ? QStringLiteral("Nuovo Calcolo") : QFileInfo(percorso).fileName()) + QStringLiteral("[*]");
}

namespace {
// Declared here because SalvaCalcoloIn, defined before it, calls it when the user chooses another
// file.
QString ScegliFileSalvataggio();
}  // namespace

bool SalvaCalcoloIn(const QString& percorso)
{
    // Another program may have saved over the file since it was opened or saved here: its
    // work is not replaced without asking.
    if (!calcolo().Percorso().isEmpty() && QFileInfo(percorso).absoluteFilePath() == calcolo().Percorso()) {
        const QByteArray ora = FileCalcolo::ImprontaSuDisco(percorso);
        // An empty fingerprint asks nothing, and neither does one equal to
        // calcolo().ImprontaFile().
        if (!ora.isEmpty() && ora != calcolo().ImprontaFile()) {
            Beep();
            const Risposta r = MsgBox(
                QStringLiteral("Il file") + LF + percorso + LF +
                    QStringLiteral("è stato modificato da un altro programma dopo l'ultima apertura o l'ultimo "
                                   "salvataggio di questo Calcolo.") +
                    LF + LF + QStringLiteral("Sì: sovrascriverlo (le modifiche dell'altro programma andranno perse).") + LF +
                    QStringLiteral("No: salvare il Calcolo in un altro file.") + LF +
                    QStringLiteral("Annulla: non salvare."),
                Pulsanti::SiNoAnnulla, Icona::Domanda, QStringLiteral("Salva Calcolo"));
            if (r == Risposta::No) {
                const QString altro = ScegliFileSalvataggio();
                // Choosing another file restarts the whole save on that path; an empty choice
                // means the user cancelled.
                return !altro.isEmpty() && SalvaCalcoloIn(altro);
            }
            if (r != Risposta::Si)
                return false;
        }
    }
    const QByteArray dati = FileCalcolo::Scrivi(CalcoloCorrente());
    // Never a file that "Apri Calcolo" would refuse (a coefficient out of its range, say).
    const FileCalcolo::Lettura rilettura = FileCalcolo::Leggi(dati);
    // When the bytes would not read back, nothing is written and the user sees the reader's error.
    if (!rilettura.calcolo) {
        Beep();
        MsgBox(QStringLiteral("Impossibile salvare il Calcolo: il file non potrebbe essere riaperto.") + LF + LF +
                   rilettura.errore + LF + LF + QStringLiteral("Correggere il valore indicato e salvare di nuovo."),
               Pulsanti::OK, Icona::Critica, QStringLiteral("Salva Calcolo"));
        return false;
    }
    QString motivo;
    // motivo is filled on failure and is shown as the reason.
    const bool riuscito = ScriviFileCompleto(percorso, dati, motivo);
    if (!riuscito) {
        Beep();
        MsgBox(QStringLiteral("Impossibile salvare il Calcolo nel file:") + LF + percorso + LF + LF +
                   motivo + LF + LF +
                   QStringLiteral("L'eventuale file precedente non è stato modificato."),
               Pulsanti::OK, Icona::Critica, QStringLiteral("Salva Calcolo"));
        return false;
    }
    // The absolute path and the written bytes are recorded only after a complete write, so a
    // failed save leaves the saved state as it was.
    calcolo().SegnaSalvato(QFileInfo(percorso).absoluteFilePath(), dati);
    RicordaCartella(percorso);
    return true;
}

namespace {

QString ScegliFileSalvataggio()
{
    const QString attuale = calcolo().Percorso();
    const QString cartella = attuale.isEmpty() ? UltimaCartella() : QFileInfo(attuale).absolutePath();
    // With no file yet, the dialog proposes Calcolo.trv in the last folder; otherwise it proposes
    // the current file's own name and folder.
    const QString nome = attuale.isEmpty() ? QStringLiteral("Calcolo.trv") : QFileInfo(attuale).fileName();
    const QString scelto = DialoghiFile::ScegliFile({DialoghiFile::Scopo::Salva, cartella, nome});
    if (scelto.isEmpty())
        return {};
    // Only an existing file other than the current one triggers the overwrite question, since the
    // current file is settled in SalvaCalcoloIn; any answer but Sì cancels.
    if (QFileInfo::exists(scelto) && QFileInfo(scelto).absoluteFilePath() != attuale &&
        MsgBox(QStringLiteral("Il file") + LF + scelto + LF + QStringLiteral("esiste già. Sostituirlo?"),
               Pulsanti::SiNo, Icona::Domanda, QStringLiteral("Salva Calcolo")) != Risposta::Si)
        return {};
    return scelto;
}

}  // namespace

bool SalvaCalcolo()
{
    // Pending edits are registered first so the saved file holds them; declining at the editor's
    // prompt stops the save.
    if (!RegistraModificheEditor(QStringLiteral("Registrare Modifiche prima di salvare il Calcolo?")))
        return false;
    // A calculation with no registered joints is not saved at all.
    if (!calcolo().HaNodiRegistrati()) {
        MsgBox(QStringLiteral("Nessun Nodo registrato: non c'è alcun Calcolo da salvare."), Pulsanti::OK,
               Icona::Informazione, QStringLiteral("Salva Calcolo"));
        return false;
    }
    const QString percorso = ScegliFileSalvataggio();
    return !percorso.isEmpty() && SalvaCalcoloIn(percorso);
}

bool ConsentiChiusuraCalcolo()
{
    if (!CalcoloDaSalvare())
        return true;
    const Risposta r = MsgBox(QStringLiteral("Attenzione!") + LF + LF +
                                  QStringLiteral("I Nodi del Calcolo sono stati modificati dopo l'ultimo salvataggio.") +
                                  LF + LF + QStringLiteral("Salvare il Calcolo?"),
                              Pulsanti::SiNoAnnulla, Icona::Domanda);
    // Annulla, or closing the box, keeps the calculation and refuses the close.
    if (r != Risposta::Si && r != Risposta::No)
        return false;
    if (r == Risposta::No) {
        calcolo().AccettaModifiche();   // the user let these changes go
        return true;
    }
    // A calculation that already has a file is written back to it without asking for a name.
    const QString percorso = calcolo().Percorso().isEmpty() ? ScegliFileSalvataggio() : calcolo().Percorso();
    return !percorso.isEmpty() && SalvaCalcoloIn(percorso);
}

QStringList CalcoliRecenti()
{
    QSettings impostazioni;
    const QStringList salvati = impostazioni.value(chiaveRecenti).toStringList();
    QStringList esistenti;
    for (const QString& p : salvati)
        if (QFileInfo(p).isFile() && !esistenti.contains(p) && esistenti.size() < MassimoRecenti)
            esistenti << p;
    // The settings are rewritten only when something was dropped.
    if (esistenti != salvati)
        impostazioni.setValue(chiaveRecenti, esistenti);   // missing files are dropped for good
    return esistenti;
}

namespace {

// Before another calculation replaces this one: the editor's unregistered edits, then the
// unsaved changes.
bool PrimaDiAprire()
{
    // The editor's prompt comes before the save question, so edits registered there count as
    // changes to save.
    return RegistraModificheEditor(QStringLiteral("Registrare Modifiche prima di aprire un altro Calcolo?")) &&
           ConsentiChiusuraCalcolo();
}

}  // namespace

bool ApriCalcoloRecente(const QString& percorso)
{
    // The recent path is opened directly, with no file dialog.
    return PrimaDiAprire() && ApriCalcoloDaFile(percorso);
}

bool ApriCalcolo()
{
    if (!PrimaDiAprire())
        return false;
    const QString percorso = DialoghiFile::ScegliFile(
        {DialoghiFile::Scopo::Apri,
         calcolo().Percorso().isEmpty() ? UltimaCartella() : QFileInfo(calcolo().Percorso()).absolutePath(), QString()});
    return !percorso.isEmpty() && ApriCalcoloDaFile(percorso);
}

bool ApriCalcoloDaFile(const QString& percorso)
{
    // Every refusal beeps, explains and returns false before anything in memory is touched.
    auto rifiuta = [&percorso](const QString& motivo) {
        Beep();
        MsgBox(QStringLiteral("Impossibile aprire il Calcolo:") + LF + percorso + LF + LF + motivo +
                   LF + LF + QStringLiteral("Il Calcolo in memoria non è stato modificato."),
               Pulsanti::OK, Icona::Critica, QStringLiteral("Apri Calcolo"));
        return false;
    };

    const FileCalcolo::Lettura lettura = FileCalcolo::LeggiFile(percorso);
    if (!lettura.calcolo)
        return rifiuta(lettura.errore);
    const FileCalcolo::Calcolo& letto = *lettura.calcolo;

    // Every joint registered and verified into a new register; the calculation in memory is
    // replaced only when the whole file was accepted.
    // The library's refusals are collected joint by joint, not shown one box each.
    std::map<int, QString> rifiutiLibreria;
    int nodoInVerifica = 0;
    // Called at the start of each joint n: the library warning left by the previous joint, if any,
    // is filed under that joint's number and cleared, so each warning belongs to the joint that
    // raised it.
    auto inizioNodo = [&](int n) {
        if (nodoInVerifica != 0 && !calcolo().UltimoAvvisoLibreria().isEmpty())
            rifiutiLibreria[nodoInVerifica] = calcolo().UltimoAvvisoLibreria();
        calcolo().DimenticaAvvisoLibreria();
        nodoInVerifica = n;
    };
    const std::shared_ptr<clsGenVerNodi> registro = NuovoRegistro();
    // Silent mode is on only for the registration and is turned off before either return below,
    // cancelled or refused.
    calcolo().ImpostaSilenzioso(true);
    AperturaCalcolo apertura;
    {
        // The progress object lives only inside this block, so it is gone before any message box
        // below.
        Avanzamento avanzamento(QStringLiteral("Apertura del Calcolo e verifica dei Nodi..."),
                                static_cast<int>(letto.nodi.size()));
        apertura = RegistraCalcolo(letto, registro, letto.coefficienti, PiGreco, inizioNodo,
                                   avanzamento.Richiamo());
    }
    // The final call with 0 files the warning of the last joint, which no later joint start would
    // collect.
    inizioNodo(0);
    calcolo().ImpostaSilenzioso(false);
    if (apertura.annullato)
        return false;   // cancelled: the calculation in memory is as it was
    if (!apertura.Accettato())
        return rifiuta(QStringLiteral("Il Nodo N.%1 non supera il controllo dei dati:").arg(apertura.nodoRifiutato) +
                       LF + apertura.rifiuto);

    // One box for every joint not verified: number, type and reason, the first ones in full.
    QStringList nonVerificati;
    int oltre = 0;
    constexpr int MassimoElencati = 12;
    // Index i is 0-based; the register and the messages number joints from i + 1.
    for (std::size_t i = 0; i < apertura.verifiche.size(); ++i) {
        const EsitoVerifica& v = apertura.verifiche[i];
        const clsNodo& nodo = *apertura.registro->Nodi->Item(static_cast<int>(i + 1));
        // Verified joints and empty slots, which have no type, are not listed.
        if (v.eseguita || nodo.TipoNodo.empty())
            continue;
        // The reason is the verification error when one is set, else the invalid data, else the
        // library's refusal for that joint (empty when it gave none).
        QString motivo = !v.errore.isNull() ? QStringLiteral("Impossibile eseguire Verifica: ") + v.errore
                         : !v.nonValido.isEmpty() ? v.Motivo()
                                                  : rifiutiLibreria[static_cast<int>(i + 1)];
        // Newlines become " - " so that each joint takes one line of the box.
        motivo.replace(LF, QStringLiteral(" - "));
        // With 15 unverified joints, 12 are listed and the box ends with "... e altri 3 Nodi.".
        if (nonVerificati.size() < MassimoElencati)
            nonVerificati << QStringLiteral("Nodo N.%1 \"%2\": ").arg(i + 1).arg(QString::fromStdString(nodo.TipoNodo)) +
                                 Abbreviato(motivo, 160);
        else
            ++oltre;
    }
    if (!nonVerificati.isEmpty())
        MsgBox(QStringLiteral("Alcuni Nodi del Calcolo non sono stati verificati:") + LF + LF + nonVerificati.join(LF) +
                   (oltre > 0 ? LF + QStringLiteral("... e altri %1 Nodi.").arg(oltre) : QString()),
               Pulsanti::OK, Icona::Critica, QStringLiteral("Apri Calcolo"));

    // Joints whose bars' materials now read differently in the archive: the saved values
    // were used; the user is told which.
    QStringList cambiati;
    QHash<int, std::optional<MaterialeAsta>> archivio;   // one read per material number
    auto inArchivio = [&archivio](int numero) {
        auto trovato = archivio.find(numero);
        if (trovato == archivio.end()) {
            MaterialeAsta m;
            QString errore;
            // A material that cannot be read is stored as nullopt, so the comparison below differs
            // and its joints are listed as changed.
            trovato = archivio.insert(numero, DatabaseMateriali::LeggiMateriale(numero, m, errore)
                                                  ? std::optional<MaterialeAsta>(m)
                                                  : std::nullopt);
        }
        return *trovato;
    };
    for (std::size_t i = 0; i < letto.nodi.size(); ++i) {
        const clsNodo& salvato = *letto.nodi[i];
        // The first differing bar lists the joint once and stops its scan; joints without a type
        // are skipped.
        for (int k = 1; k <= salvato.Asta->Count() && !salvato.TipoNodo.empty(); ++k) {
            const clsAsta& a = *salvato.Asta->Item(k);
            if (inArchivio(a.NumeroMateriale) != MaterialeAsta::DaAsta(a, letto.tipologie)) {
                cambiati << QString::number(i + 1);
                break;
            }
        }
    }

    frmNodi* f = EditorNodi();
    // From here on the calculation in memory is replaced; past this point the function only
    // returns true.
    calcolo().ImpostaTipologie(apertura.tipologie);
    calcolo().ImpostaDurate(apertura.durate);
    calcolo().ImpostaProgetto(letto.progetto);
    calcolo().ImpostaRegistro(apertura.registro);
    f->ImpostaCoefficienti(letto.coefficienti);
    f->MostraCalcoloAperto();
    // The saved state is recorded as the bytes the new calculation serialises to, not the file's
    // own bytes, together with the fingerprint obtained when reading the file.
    calcolo().SegnaSalvato(QFileInfo(percorso).absoluteFilePath(), FileCalcolo::Scrivi(CalcoloCorrente()),
                           lettura.impronta);
    RicordaCartella(percorso);
    // The editor is shown and brought forward, together with its MDI frame when it has one.
    f->show();
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        cornice->show();
        cornice->raise();
    }
    f->activateWindow();

    // The materials notice comes after the editor is shown, so it appears over the opened
    // calculation.
    if (!cambiati.isEmpty())
        MsgBox(QStringLiteral("I valori dei materiali di alcune aste sono cambiati nell'archivio dei materiali, "
                              "o non vi si trovano più.") +
                   LF + QStringLiteral("Per queste aste sono stati usati i valori salvati nel Calcolo.") + LF + LF +
                   QStringLiteral("Nodi interessati: ") + cambiati.join(QStringLiteral(", ")),
               Pulsanti::OK, Icona::Informazione, QStringLiteral("Apri Calcolo"));
    return true;
}

}  // namespace ModuloTrevon
