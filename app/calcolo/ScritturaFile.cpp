/*
 * Writes files all or nothing. The destination is first checked: an existing regular file,
 * followed through its links, or a new name in a writable folder. The data then go into a hidden
 * temporary file beside the final target, where they are synced and size-checked, and only
 * Conferma renames that file over the target. FileInPreparazione keeps the final and temporary
 * names between Scrivi and Conferma, and its destructor unlinks any temporary that was never
 * renamed. So Scrivi must run first, and a failed or skipped Conferma leaves the old file as it
 * was. Failures become Italian reasons through MotivoScrittura.
 */
#include "calcolo/ScritturaFile.h"

#include "calcolo/NomiFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's own text for an errno value, in the local 8-bit encoding; it fills the brackets of
// every reason built here.
QString Sistema(int errore) { return QString::fromLocal8Bit(std::strerror(errore)); }

// The folder and the name of a path, as bytes.
void Dividi(const QByteArray& nome, QByteArray& cartella, QByteArray& foglia)
{
    // No slash gives ".": "dati.txt" splits into "." and "dati.txt". A slash at position 0, as in
    // "/dati.txt", gives "/" so the root is kept. Otherwise the folder is everything before the
    // last slash.
    const int barra = nome.lastIndexOf('/');
    cartella = barra < 0 ? QByteArray(".") : barra == 0 ? QByteArray("/") : nome.left(barra);
    // barra + 1 is 0 when there is no slash, so foglia is then the whole name; a name ending in a
    // slash gives an empty foglia, which DestinazioneAmmessa refuses.
    foglia = nome.mid(barra + 1);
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

// The folder a new file would be made in must exist and take it.
bool CartellaScrivibile(const QByteArray& cartella, IdentitaFile* identita, QString& motivo)
{
    // realpath resolves links and relative parts first, so stat and access test the folder the
    // file will really be made in; a failure of either reports the errno of the call that failed.
    char risolta[PATH_MAX];
    struct stat info {};
    if (::realpath(cartella.constData(), risolta) == nullptr || ::stat(risolta, &info) != 0) {
        motivo = MotivoScrittura(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        // A path that runs through something other than a folder gets the same sentence as a
        // missing folder.
        motivo = MotivoScrittura(ENOTDIR);
        return false;
    }
    // Creating an entry needs both write and search permission on the folder; access tests them
    // with the real user and group IDs.
    if (::access(risolta, W_OK | X_OK) != 0) {
        motivo = MotivoScrittura(errno);
        return false;
    }
    // A new name's identity starts as its folder's device and inode; the caller adds the name
    // itself.
    if (identita)
        *identita = {info.st_dev, info.st_ino, {}};
    return true;
}

}  // namespace

QString MotivoScrittura(int errore)
{
    QString frase;
    switch (errore) {
    case ENOSPC: frase = QStringLiteral("Spazio esaurito sul disco o sul dispositivo."); break;
    case EFBIG: frase = QStringLiteral("Superato il limite di dimensione dei file."); break;
    case EDQUOT: frase = QStringLiteral("Superata la quota di spazio disco dell'utente."); break;
    case EACCES:
    case EPERM: frase = QStringLiteral("Permesso negato: la cartella o il file non sono scrivibili."); break;
    case EROFS: frase = QStringLiteral("Il disco è in sola lettura."); break;
    case ENOENT:
    case ENOTDIR: frase = QStringLiteral("La cartella non esiste."); break;
    case EISDIR: frase = QStringLiteral("Il percorso indica una cartella."); break;
    case EIO: frase = QStringLiteral("Errore di lettura o scrittura del disco."); break;
    case ENAMETOOLONG: frase = QStringLiteral("Il nome del file è troppo lungo."); break;
    case ELOOP: frase = QStringLiteral("Il percorso ha troppi collegamenti simbolici (forse un ciclo)."); break;
    case EBADF: frase = QStringLiteral("Il file non è aperto in scrittura (forse è stato chiuso)."); break;
    case EPIPE: frase = QStringLiteral("Chi doveva leggere i dati ha chiuso il canale."); break;
    case ENOMEM: frase = QStringLiteral("Memoria esaurita."); break;
    default: frase = QStringLiteral("Scrittura non riuscita."); break;
    }
    // Code 0 gives the generic sentence alone, as used by Conferma with nothing to rename; any
    // other code appends the system's text in brackets.
    return errore == 0 ? frase : frase + QStringLiteral(" (") + Sistema(errore) + QLatin1Char(')');
}

bool IdentitaEsistente(const QString& percorso, IdentitaFile& identita)
{
    struct stat info {};
    // stat follows links, so paths reaching one file through links get one identity; any failure,
    // a missing file included, returns false and leaves identita untouched.
    if (::stat(NomiFile::AlSistema(percorso).constData(), &info) != 0)
        return false;
    identita = {info.st_dev, info.st_ino, {}};
    return true;
}

bool DestinazioneAmmessa(const QString& percorso, IdentitaFile& identita, QString& motivo)
{
    const QByteArray nome = NomiFile::AlSistema(percorso);
    QByteArray cartella, foglia;
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted and judged by the file it leads
    // to.
    if (::stat(nome.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            motivo = NonOrdinario(info.st_mode);
            return false;
        }
        // The temporary file goes beside the file the links lead to, and replaces it there.
        char risolto[PATH_MAX];
        if (::realpath(nome.constData(), risolto) == nullptr) {
            motivo = MotivoScrittura(errno);
            return false;
        }
        Dividi(QByteArray(risolto), cartella, foglia);
        // Write permission on the file itself is demanded even though it is replaced by a rename,
        // and its folder is then checked as well.
        if (::access(risolto, W_OK) != 0) {
            motivo = QStringLiteral("Il file esistente non è scrivibile.") + QStringLiteral(" (") + Sistema(errno) + QLatin1Char(')');
            return false;
        }
        if (!CartellaScrivibile(cartella, nullptr, motivo))
            return false;
        // An existing file's identity keeps nuovoNome empty, so it never equals the identity of a
        // new name.
        identita = {info.st_dev, info.st_ino, {}};
        return true;
    }
    // errno is saved at once, before lstat or another call can change it.
    const int errore = errno;
    if (errore != ENOENT) {
        motivo = MotivoScrittura(errore);
        return false;
    }
    // stat failed with ENOENT yet lstat finds the name: it is a dangling link, refused rather than
    // followed to create its target.
    if (::lstat(nome.constData(), &info) == 0) {
        motivo = QStringLiteral("Il percorso è un collegamento simbolico a un file che non esiste.");
        return false;
    }
    Dividi(nome, cartella, foglia);
    // A path such as "cartella/" or "a/.." names a folder, not a new file.
    if (foglia.isEmpty() || foglia == "." || foglia == "..") {
        motivo = QStringLiteral("Il percorso indica una cartella, non un file: manca il nome del file.");
        return false;
    }
    if (!CartellaScrivibile(cartella, &identita, motivo))
        return false;
    // Two new names in one folder differ only by this name.
    identita.nuovoNome = foglia;
    return true;
}

FileInPreparazione::~FileInPreparazione()
{
    if (!temporaneo.isEmpty())
        ::unlink(temporaneo.constData());
}

bool FileInPreparazione::Scrivi(const QString& percorso, const QByteArray& dati, QString& motivo)
{
    IdentitaFile identita;
    if (!DestinazioneAmmessa(percorso, identita, motivo))
        return false;
    const QByteArray nome = NomiFile::AlSistema(percorso);
    // An existing file is replaced where its links lead, keeping its permissions; a new one
    // gets those the process would give it.
    mode_t modo;
    struct stat info {};
    if (::stat(nome.constData(), &info) == 0) {
        char risolto[PATH_MAX];
        if (::realpath(nome.constData(), risolto) == nullptr) {
            motivo = MotivoScrittura(errno);
            return false;
        }
        finale = risolto;
        // Permission and special bits (07777) are kept; the file-type bits are dropped.
        modo = info.st_mode & 07777;
    } else {
        finale = nome;
        // umask can only be read by setting it, so it is set to 0 and restored at once; umask 022
        // gives 0666 & ~022 = 0644.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    QByteArray cartella, foglia;
    Dividi(finale, cartella, foglia);
    // The leading dot hides the temporary, and making it in the target's own folder keeps the
    // later rename on one file system. The name is cut to 200 bytes before the dot and the
    // six-character suffix are added.
    temporaneo = cartella + '/' + '.' + foglia.left(200) + ".XXXXXX";
    // mkostemp replaces the six X in place with a unique suffix and creates the file exclusively;
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::mkostemp(temporaneo.data(), O_CLOEXEC);
    if (fd < 0) {
        motivo = MotivoScrittura(errno);
        // Cleared so the destructor does not unlink the template name.
        temporaneo.clear();
        return false;
    }
    int errore = 0;
    if (::fchmod(fd, modo) != 0)
        errore = errno;
    // Writes may be partial, so the loop resumes from fatto with at most 1 << 30 bytes a call;
    // empty data write nothing and still produce an empty file.
    for (qsizetype fatto = 0; errore == 0 && fatto < dati.size();) {
        const ssize_t n = ::write(fd, dati.constData() + fatto,
                                  static_cast<std::size_t>(std::min<qsizetype>(dati.size() - fatto, 1 << 30)));
        // A zero return is taken as a full disk; EINTR retries the same chunk.
        if (n > 0)
            fatto += n;
        else if (n == 0)
            errore = ENOSPC;
        else if (errno != EINTR)
            errore = errno;
    }
    struct stat scritto {};
    // EINVAL from fsync means the file does not support syncing and is not counted as a failure.
    if (errore == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        errore = errno;
    // The size the file reports must equal the data's size exactly, otherwise EIO is reported.
    if (errore == 0 && (::fstat(fd, &scritto) != 0 || scritto.st_size != dati.size()))
        errore = EIO;
    // close can report a delayed write error; it counts only when nothing failed before, and the
    // descriptor is closed on every path.
    if (::close(fd) != 0 && errore == 0)
        errore = errno;
    // On failure the partial temporary is removed and the name cleared, so a later Conferma
    // refuses with the generic reason.
    if (errore != 0) {
        motivo = MotivoScrittura(errore);
        ::unlink(temporaneo.constData());
        temporaneo.clear();
        return false;
    }
    return true;
}

bool FileInPreparazione::Conferma(QString& motivo)
{
    if (temporaneo.isEmpty()) {
        motivo = MotivoScrittura(0);
        return false;
    }
    // rename replaces finale in one step, so a reader sees either the old file or the whole new
    // one; on failure the temporary is removed and the old file stays.
    if (::rename(temporaneo.constData(), finale.constData()) != 0) {
        motivo = MotivoScrittura(errno);
        ::unlink(temporaneo.constData());
        temporaneo.clear();
        return false;
    }
    temporaneo.clear();
    return true;
}

bool ScriviFileCompleto(const QString& percorso, const QByteArray& dati, QString& motivo)
{
    FileInPreparazione file;
    // Conferma runs only when Scrivi succeeded; either failure fills motivo, and the destructor
    // removes any temporary left.
    return file.Scrivi(percorso, dati, motivo) && file.Conferma(motivo);
}

bool ChiudiStandardOutput(QString& motivo)
{
    // errno is cleared so a stream error with no errno can be told apart: it becomes -1, reported
    // with the generic reason.
    errno = 0;
    int errore = 0;
    // ferror also catches a failure of an earlier write that fflush would not report again.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        errore = errno != 0 ? errno : -1;
    // The close reports what a delayed write (a network file, a full disk) could not do.
    if (::close(STDOUT_FILENO) != 0 && errore == 0 && errno != EBADF)
        errore = errno;
    if (errore == 0)
        return true;
    motivo = errore == EBADF ? QStringLiteral("Lo standard output è chiuso.") : MotivoScrittura(errore < 0 ? 0 : errore);
    return false;
}

void PreparaProcesso()
{
    // Ignoring SIGXFSZ turns a write beyond the file-size limit into an EFBIG error from write.
    std::signal(SIGXFSZ, SIG_IGN);
    // A standard stream closed by the caller is held by /dev/null, read only: a file the
    // program opens never takes its number, and a write to it fails as it should.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The loop runs upward from 0, so the lowest free number open can return is fd itself;
            // only when it returns another number is that duplicated onto fd and closed.
            const int nullo = ::open("/dev/null", O_RDONLY);
            if (nullo >= 0 && nullo != fd) {
                ::dup2(nullo, fd);
                ::close(nullo);
            }
        }
}
