#include "calcolo/ScritturaFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

namespace {

QString Motivo(int errore, const QString& testo)
{
    QString frase;
    switch (errore) {
    case ENOSPC: frase = QStringLiteral("Spazio esaurito sul disco."); break;
    case EFBIG: frase = QStringLiteral("Superato il limite di dimensione dei file."); break;
    case EDQUOT: frase = QStringLiteral("Superata la quota di spazio disco dell'utente."); break;
    case EACCES:
    case EPERM: frase = QStringLiteral("Permesso negato: la cartella o il file non sono scrivibili."); break;
    case EROFS: frase = QStringLiteral("Il disco è in sola lettura."); break;
    case ENOENT:
    case ENOTDIR: frase = QStringLiteral("La cartella non esiste."); break;
    case EISDIR: frase = QStringLiteral("Il percorso indica una cartella."); break;
    case EIO: frase = QStringLiteral("Errore di lettura o scrittura del disco."); break;
    default: frase = QStringLiteral("Scrittura non riuscita."); break;
    }
    return testo.isEmpty() ? frase : frase + QStringLiteral(" (") + testo + QLatin1Char(')');
}

QString NonOrdinario(mode_t modo)
{
    const QString cosa = S_ISDIR(modo)                     ? QStringLiteral("una cartella")
                         : S_ISCHR(modo) || S_ISBLK(modo) ? QStringLiteral("un dispositivo")
                         : S_ISFIFO(modo)                  ? QStringLiteral("un canale (FIFO)")
                         : S_ISSOCK(modo)                  ? QStringLiteral("un socket")
                                                           : QStringLiteral("un file speciale");
    return QStringLiteral("Il percorso indica %1, non un file ordinario: si scrive solo in un file ordinario "
                          "o con un nome nuovo.")
        .arg(cosa);
}

}  // namespace

bool ScriviFileCompleto(const QString& percorso, const QByteArray& dati, QString& motivo)
{
    // The temporary file is renamed over the target: only a regular file may be replaced.
    IdentitaFile identita;
    if (!DestinazioneAmmessa(percorso, identita, motivo))
        return false;
    QSaveFile file(percorso);
    errno = 0;
    bool riuscito = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    int errore = errno;
    if (riuscito) {
        errno = 0;
        riuscito = file.write(dati) == dati.size();
        errore = errno;
    }
    if (riuscito) {
        errno = 0;
        riuscito = file.flush() && file.size() == dati.size();
        errore = errno;
    }
    if (!riuscito) {
        // The reason of the step that failed, before cancelling replaces it.
        motivo = Motivo(errore, file.errorString());
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        motivo = Motivo(errno, file.errorString());
        return false;
    }
    return true;
}

bool IdentitaEsistente(const QString& percorso, IdentitaFile& identita)
{
    struct stat info {};
    if (::stat(QFile::encodeName(percorso).constData(), &info) != 0)
        return false;
    identita = {info.st_dev, info.st_ino, {}};
    return true;
}

bool DestinazioneAmmessa(const QString& percorso, IdentitaFile& identita, QString& motivo)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat info {};
    if (::stat(nome.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            motivo = NonOrdinario(info.st_mode);
            return false;
        }
        identita = {info.st_dev, info.st_ino, {}};
        return true;
    }
    if (errno != ENOENT) {
        motivo = Motivo(errno, {});
        return false;
    }
    if (::lstat(nome.constData(), &info) == 0) {
        motivo = QStringLiteral("Il percorso è un collegamento simbolico a un file che non esiste.");
        return false;
    }
    // A new name: its folder, links resolved, and the name in it.
    const int barra = nome.lastIndexOf('/');
    const QByteArray cartella = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : nome.left(barra);
    const QByteArray foglia = nome.mid(barra + 1);
    if (foglia.isEmpty() || foglia == "." || foglia == "..") {
        motivo = QStringLiteral("Il percorso indica una cartella, non un file: manca il nome del file.");
        return false;
    }
    char risolta[PATH_MAX];
    struct stat infoCartella {};
    if (::realpath(cartella.constData(), risolta) == nullptr || ::stat(risolta, &infoCartella) != 0) {
        motivo = Motivo(errno, {});
        return false;
    }
    identita = {infoCartella.st_dev, infoCartella.st_ino, foglia};
    return true;
}

void PreparaProcesso() { std::signal(SIGXFSZ, SIG_IGN); }
