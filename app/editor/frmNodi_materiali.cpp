// Bar materials from the archive, the normative coefficients and the design strengths.
#include "editor/frmNodi.h"

#include "calcolo/Numeri.h"
#include "materials/DatabaseMateriali.h"
#include "calcolo/Coefficienti.h"
#include "calcolo/DatiNodo.h"
#include "calcolo/ProprietaMateriali.h"
#include "calcolo/RegistrazioneNodo.h"
#include "calcolo/TestiBrevi.h"
#include "comune/TestoInChiaro.h"
#include "calcolo/TipologieMateriali.h"
#include "calcolo/CalcoloInCorso.h"
#include "comune/ApriDocumento.h"
#include "comune/Avvisi.h"
#include "comune/SelezionaTesto.h"

#include "QOR_TRVSL10.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QCompleter>
#include <QStandardItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Twips are 1/15 pixel at 96 dpi.
constexpr int Pixel(int twips) { return twips / 15; }

// The item is created with the list as its parent, which appends it as a top-level row that the
// list owns.
void aggiungiRiga(QTreeWidget* lista, const QString& etichetta, const QString& valore = QString())
{
    new QTreeWidgetItem(lista, {etichetta, valore});
}


}  // namespace



void frmNodi::CaricaDatiMat(QTreeWidget* listW, int nMat)
{
    // The cached material for the bar shown in this list is cleared, so MaterialeMostrato cannot
    // return the previous material. A list that belongs to no bar resets nothing.
    for (int k = 1; k <= NumAste; ++k)
        if (LstMatAsta[static_cast<std::size_t>(k)] == listW)
            materialiAste_.at(static_cast<std::size_t>(k)) = MaterialeAsta{};
    listW->clear();
    listW->setToolTip(QString());
    // Twips are converted with integer division: 900 becomes 60 px and 1400 becomes 93 px.
    listW->setColumnWidth(0, Pixel(900));
    listW->setColumnWidth(1, Pixel(1400));
    // A number of 0 or less leaves the list empty.
    if (nMat <= 0)
        return;

    MaterialeAsta materiale;
    QString errText;
    // On failure the list holds a single row with the error text, or a fixed message when that
    // text is blank. Column 0 is widened to 140 px to fit it, and the bar's cache stays empty.
    if (!DatabaseMateriali::LeggiMateriale(nMat, materiale, errText)) {
        aggiungiRiga(listW, errText.trimmed().isEmpty() ? QStringLiteral("Materiale Insesistente nel DataBase") : errText);
        listW->setColumnWidth(0, Pixel(2100));
        return;
    }
    MostraMateriale(listW, materiale);
}

void frmNodi::MostraMateriale(QTreeWidget* listW, const MaterialeAsta& m)
{
    // The material is cached at full precision for its bar, while the list shows only two
    // decimals.
    for (int k = 1; k <= NumAste; ++k)
        if (LstMatAsta[static_cast<std::size_t>(k)] == listW)
            materialiAste_.at(static_cast<std::size_t>(k)) = m;
    listW->clear();
    // This row must stay first: NumeroMateriale reads the material number from column 1 of the
    // first row.
    aggiungiRiga(listW, QStringLiteral("N\u00b0"), QString::number(m.numero));
    // A long description would take the list seconds to lay out: it shows a prefix, the bar
    // takes the whole text.
    aggiungiRiga(listW, QStringLiteral("Descrizione"), Abbreviato(m.descrizione, 200));
    // There is one row per property, in the order of ProprietaMateriale::Tutte.
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte()) {
        // A missing value stays empty rather than passing for zero.
        const auto v = m.valori.constFind(p.colonna);
        aggiungiRiga(listW, p.etichetta, v == m.valori.constEnd() ? QString() : Numeri::TestoDueDecimali(static_cast<double>(*v)));
    }
    aggiungiRiga(listW, ColonneMateriale::Tipologia,
                 m.tipologia == Tipologia::Nessuna ? QStringLiteral("(non indicata)") : Tipologia::Nome(m.tipologia));
    listW->setToolTip(TestoInChiaro(QStringLiteral("Materiale N. ") + QString::number(m.numero) +
                                           QStringLiteral(") ") + Abbreviato(m.descrizione, 200)));
}

void frmNodi::MostraMaterialeAsta(int k, const clsAsta& a)
{
    // The material comes straight from the bar's own data, not from the archive.
    MostraMateriale(LstMatAsta[static_cast<std::size_t>(k)], MaterialeAsta::DaAsta(a));
}

int frmNodi::NumeroMateriale(int k) const
{
    // A bar out of range, an empty list or a first row that is not an integer each give 0.
    if (k < 1 || k > NumAste)
        return 0;
    const QTreeWidget* lista = LstMatAsta[static_cast<std::size_t>(k)];
    if (lista->topLevelItemCount() == 0)
        return 0;
    bool ok = false;
    const int n = lista->topLevelItem(0)->text(1).trimmed().toInt(&ok);
    return ok ? n : 0;
}

MaterialeAsta frmNodi::MaterialeMostrato(int k) const
{
    MaterialeAsta m;
    m.numero = NumeroMateriale(k);
    if (k < 1 || k > NumAste)
        return m;
    // The material as loaded, at its full precision; the list's rows are read only when they
    // were written by other means.
    const MaterialeAsta& caricato = materialiAste_.at(static_cast<std::size_t>(k));
    // The cache is used only when it holds the number the list shows. For example, if the cache
    // holds material 12 but the list shows 15, the rows are parsed instead.
    if (m.numero >= 1 && caricato.numero == m.numero)
        return caricato;
    const QTreeWidget* lista = LstMatAsta[static_cast<std::size_t>(k)];
    bool conTipologia = false;
    // Rows are matched by their label. A property whose text is not a number becomes 0 here.
    for (int riga = 0; riga < lista->topLevelItemCount(); ++riga) {
        const QTreeWidgetItem* r = lista->topLevelItem(riga);
        conTipologia = conTipologia || r->text(0) == ColonneMateriale::Tipologia;
        if (r->text(0) == QStringLiteral("Descrizione"))
            m.descrizione = r->text(1);
        else if (r->text(0) == ColonneMateriale::Tipologia)
            m.tipologia = Tipologia::PerNome(r->text(1));
        else if (const ProprietaMateriale* p = ProprietaMateriale::perEtichetta(r->text(0)))
            m.valori.insert(p->colonna, Numeri::LeggiFloat(r->text(1)).value_or(0.0f));
    }
    // Without a Tipologia row, the type is derived from the description.
    if (!conTipologia)
        m.tipologia = Tipologia::DaDescrizione(m.descrizione);
    return m;
}

void frmNodi::CopiaMaterialeInAsta(int k, clsAsta& a) const { MaterialeMostrato(k).CopiaIn(a); }

// The coefficients are read from the boxes at each call, so unpublished edits are included too;
// the same holds for valKmod and valGM.
void frmNodi::CalcolaResistenzeProgetto(clsAsta& a) const { ::CalcolaResistenzeProgetto(a, LeggiCoefficienti()); }

float frmNodi::valKmod() const { return LeggiCoefficienti().valKmod(); }

float frmNodi::valGM(const QString& DescrMat) const { return LeggiCoefficienti().valGM(DescrMat); }

QString frmNodi::strClasse() const
{
    // Returns the label of the first checked class, or an empty string when none is checked.
    for (int c = 1; c <= 3; ++c) {
        if (Option2[static_cast<std::size_t>(c)]->isChecked())
            return Option2[static_cast<std::size_t>(c)]->text();
    }
    return {};
}

void frmNodi::PubblicaCoefficienti()
{
    // Nothing is published during construction or while ImpostaCoefficienti is filling the boxes.
    if (!inCostruzione_ && !bloccoCoefficienti_)
        CalcoloInCorso::Istanza().ImpostaCoefficienti(LeggiCoefficienti());
}

void frmNodi::MaterialeModificato()
{
    // The flag is set by ImpostaMateriale when the text is changed from code.
    if (bloccoMateriale_)
        return;
    // The joint is marked modified and Command8 is enabled. The selected bar's list is then
    // reloaded from the number the text starts with.
    ModifNodo = 1;
    Command8->setEnabled(true);
    CaricaDatiMat(LstMatAsta[static_cast<std::size_t>(AstaSelezionata())],
                  Numeri::NumeroIniziale(txtMatAsta->text()));
}

void frmNodi::ImpostaMateriale(const QString& testo, bool bloccato)
{
    // The flag holds only for this setText, so any handler reached during it sees it set.
    bloccoMateriale_ = bloccato;
    txtMatAsta->setText(testo);
    bloccoMateriale_ = false;
}

bool frmNodi::TastoCoefficiente(QLineEdit* box, int tasto)
{
    // Only Return and Enter are handled; returning false lets any other key go on as usual.
    if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
        return false;
    // Characteristic column: box i moves to box i+1, and the third moves to the register button.
    for (int i = 1; i <= 3; ++i) {
        if (box != txtCoefCar[static_cast<std::size_t>(i)])
            continue;
        if (i < 3)
            ModuloTrevon::SelezionaTesto(txtCoefCar[static_cast<std::size_t>(i + 1)]);
        else
            FocusPulsanteRegistra();
        return true;
    }
    // The other durations, row by row; the last one leads to "Registra".
    for (int i = 1; i <= 3; ++i)
        for (int d = 2; d <= DurataCarico::Istantanea; ++d) {
            // kmod boxes: Enter moves to the next duration, then to duration 2 of the next class;
            // the last box moves to the register button.
            if (box != txtKmod[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)])
                continue;
            if (d < DurataCarico::Istantanea)
                ModuloTrevon::SelezionaTesto(txtKmod[static_cast<std::size_t>(i)][static_cast<std::size_t>(d + 1)]);
            else if (i < 3)
                ModuloTrevon::SelezionaTesto(txtKmod[static_cast<std::size_t>(i + 1)][2]);
            else
                FocusPulsanteRegistra();
            return true;
        }
    // The γM boxes form a loop sized by the column-A row count. With five rows, for example, box 5
    // returns to box 1.
    const int righe = static_cast<int>(Coefficienti::GammaMPredefiniti(LeggiCoefficienti().normativa, 'A').size());
    for (int i = 1; i <= righe; ++i) {
        if (box != txtCoefMat[static_cast<std::size_t>(i)])
            continue;
        ModuloTrevon::SelezionaTesto(txtCoefMat[static_cast<std::size_t>(i < righe ? i + 1 : 1)]);
        return true;
    }
    return false;
}

void frmNodi::CoefficienteLasciato(QLineEdit* box)
{
    // Text that is not a number, including an emptied box, is replaced by the default, which is
    // the same value LeggiCoefficienti assumes for it.
    if (!Numeri::EUnNumero(box->text()))
        box->setText(TestoPredefinito(box));
}

void frmNodi::CreaPropostaMateriali()
{
    auto* modello = new QStandardItemModel(this);
    propostaMateriali = new QCompleter(modello, this);
    propostaMateriali->setObjectName(QStringLiteral("propostaMateriali"));
    propostaMateriali->setCaseSensitivity(Qt::CaseInsensitive);
    // Matching is by substring, ignoring case, so "abete" finds any line that contains it.
    propostaMateriali->setFilterMode(Qt::MatchContains);
    propostaMateriali->setCompletionMode(QCompleter::PopupCompletion);
    propostaMateriali->setMaxVisibleItems(12);
    // Attached by hand, not as the field's completer: the field must receive the number, not
    // the line chosen.
    propostaMateriali->setWidget(txtMatAsta);
    // textEdited fires only for user typing, so the setText calls from the chosen line or from
    // ImpostaMateriale do not reopen the list.
    connect(txtMatAsta, &QLineEdit::textEdited, this, [this](const QString& testo) { ProponiMateriali(testo); });
    connect(propostaMateriali, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& indice) {
                // The number is stored in UserRole as text, so the field receives the number
                // rather than the displayed line.
                const QString numero = indice.data(Qt::UserRole).toString();
                if (!numero.isEmpty())
                    txtMatAsta->setText(numero);
            });
}

void frmNodi::ProponiMateriali(const QString& testo)
{
    const QString cercato = testo.trimmed();
    bool numero = false;
    cercato.toInt(&numero);
    // Empty or integer text hides any open list.
    if (cercato.isEmpty() || numero) {   // a number is typed as always
        if (QAbstractItemView* lista = propostaMateriali->popup())
            lista->hide();
        return;
    }
    // The list is read again each time: the archive may have changed since.
    auto* modello = static_cast<QStandardItemModel*>(propostaMateriali->model());
    // The model is rebuilt from scratch on every edit.
    modello->clear();
    QString errText;
    for (const DatabaseMateriali::VoceMateriale& v : DatabaseMateriali::ElencoMateriali(errText)) {
        // Each line reads as number, class and description, separated by two spaces.
        auto* voce = new QStandardItem(QStringLiteral("%1  %2  %3").arg(v.numero).arg(v.classe, v.descrizione));
        voce->setData(QString::number(v.numero), Qt::UserRole);
        modello->appendRow(voce);
    }
    propostaMateriali->setCompletionPrefix(cercato);
    // As wide as its longest line (the field is narrow), within the screen.
    QAbstractItemView* lista = propostaMateriali->popup();
    const QFontMetrics fm = lista->fontMetrics();
    QAbstractItemModel* trovati = propostaMateriali->completionModel();
    int larghezza = 0;
    for (int r = 0; r < trovati->rowCount(); ++r)
        larghezza = std::max(larghezza, fm.horizontalAdvance(trovati->index(r, 0).data().toString()));
    // The margin adds the focus-frame margin plus 1 on each side, both frame widths, the scroll
    // bar's width and 8 px of slack.
    const int margini = 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1) +
                        2 * lista->frameWidth() + lista->verticalScrollBar()->sizeHint().width() + 8;
    QRect zona = txtMatAsta->rect();
    // The width is at least the field's width and at most the width of the available screen.
    zona.setWidth(std::max(zona.width(), larghezza + margini));
    if (const QScreen* schermo = txtMatAsta->screen())
        zona.setWidth(std::min(zona.width(), schermo->availableGeometry().width()));
    propostaMateriali->complete(zona);
}
