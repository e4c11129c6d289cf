// GeneraBanner <folder>: draws the start window's banner frames into folder as
// fotogramma01.png .. fotogramma15.png, with banner.qrc listing them under ":/banner".
#include "DisegnoBanner.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

// Exits with 2 on wrong usage, 1 on any failed write, and 0 once all frames and the list are
// written.
int main(int argc, char** argv) {
    // A QGuiApplication must exist before pixmaps and fonts are used for drawing.
    QGuiApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 2) {
        std::fprintf(stderr, "uso: GeneraBanner <cartella>\n");
        return 2;
    }
    const QDir cartella(argomenti.at(1));
    if (!QDir().mkpath(cartella.path())) {
        std::fprintf(stderr, "GeneraBanner: impossibile creare %s\n", qPrintable(cartella.path()));
        return 1;
    }
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/banner\">\n";
    const auto fotogrammi = DisegnoBanner::Fotogrammi();
    for (int i = 1; i <= DisegnoBanner::NumeroFotogrammi; ++i) {
        // Zero-padded to two digits, so 1 gives fotogramma01.png and the names sort in frame
        // order.
        const QString nome = QStringLiteral("fotogramma%1.png").arg(i, 2, 10, QLatin1Char('0'));
        if (!fotogrammi[static_cast<std::size_t>(i - 1)].save(cartella.filePath(nome), "PNG")) {
            std::fprintf(stderr, "GeneraBanner: impossibile scrivere %s\n", qPrintable(cartella.filePath(nome)));
            return 1;
        }
        qrc += "    <file>" + nome.toLatin1() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    // QSaveFile replaces banner.qrc only on commit, so a failed or short write leaves any earlier
    // list in place.
    QSaveFile elenco(cartella.filePath(QStringLiteral("banner.qrc")));
    if (!elenco.open(QIODevice::WriteOnly) || elenco.write(qrc) != qrc.size() || !elenco.commit()) {
        std::fprintf(stderr, "GeneraBanner: impossibile scrivere banner.qrc\n");
        return 1;
    }
    return 0;
}
