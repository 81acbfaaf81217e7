#include "ui/main_window/vue_evenements.h"

#include "common/fncts_text.h"
#include "engine/list/liste_evenements.h"
#include "engine/list/liste_filtree.h"
#include "l10n/localisation.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>

void PeintureLignes::paint(QPainter* peintre, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (const QColor fond = couleurFond(index.row(), sombre); fond.isValid())
        peintre->fillRect(option.rect, fond);
    QStyledItemDelegate::paint(peintre, option, index);
}

QColor PeintureLignes::couleurFond(int ligne, bool sombre)
{
    const bool paire = ligne % 2 == 0;
    if (sombre) return paire ? QColor(0x29, 0x26, 0x26) : QColor(0x21, 0x1E, 0x1E);
    return paire ? QColor(0xF3, 0xF6, 0xFA) : QColor();
}

VueEvenements::VueEvenements(ListeEvenements& liste, QWidget* parent)
    : QTableView(parent), m_liste(liste), m_filtre(new ListeFiltree(liste, this)),
      m_peinture(new PeintureLignes(this))
{
    setObjectName(QStringLiteral("ListBoxEvenmt"));
    setModel(m_filtre);
    // A header click on the text column of a long list must not freeze it.
    liste.ordonnerTextesEnFond(true);
    setItemDelegate(m_peinture);
    preparerListe();
    suivreApparence();
    connect(&liste, &ListeEvenements::triChange, this, &VueEvenements::marquerTri);
    // A fill voids a waiting sort without a new heading.
    connect(&liste, &QAbstractItemModel::modelReset, this, &VueEvenements::suivreTriEnAttente);
    m_messageVide = new QLabel(viewport());
    m_messageVide->setObjectName(QStringLiteral("MessageListeVide"));
    m_messageVide->setWordWrap(true);
    m_messageVide->setAlignment(Qt::AlignCenter);
    m_messageVide->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_messageVide->hide();
    connect(m_filtre, &QAbstractItemModel::modelReset, this, &VueEvenements::placerMessageVide);
    connect(m_filtre, &QAbstractItemModel::layoutChanged, this, &VueEvenements::placerMessageVide);
    connect(m_filtre, &ListeFiltree::filtreApplique, this, &VueEvenements::placerMessageVide);
    // The highlighted row is the selected one: the row the focus lands on
    // (the first, after a run) is selected at once, so the first Space or
    // Left acts on it.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& courant) {
                if (courant.isValid() && !selectionModel()->isRowSelected(courant.row()))
                    selectRow(courant.row());
            });
}

void VueEvenements::preparerListe()
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // Tab leaves the list for the next control; the arrows move within it.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    // Every row has the same height: nothing is measured row by row, so a
    // list of a million rows fills and scrolls at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    definirHauteurLignes(0);

    QHeaderView* entete = horizontalHeader();
    entete->setMinimumSectionSize(0);
    entete->setSectionResizeMode(QHeaderView::Fixed); // not resizable by the user
    definirLargeursFixes();
    entete->setSectionResizeMode(ListeEvenements::ColTexte, QHeaderView::Stretch);
    entete->setDefaultAlignment(Qt::AlignCenter);
    entete->setSortIndicator(m_liste.sortColumn(), m_liste.sortOrder());
    // The header's clicks flip the indicator; the view then sorts the model,
    // whose sort is the row comparison.
    setSortingEnabled(true);
}

void VueEvenements::definirHauteurLignes(int supplement)
{
    m_supplement = supplement;
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4 + supplement);
}

void VueEvenements::definirLargeursFixes()
{
    // Room for each heading beside its sort arrow, which would cover it
    // (the ✓, a longer word than "Délai" in another language).
    QHeaderView* entete = horizontalHeader();
    const QStyle* s = entete->style();
    const int marges =
        s->pixelMetric(QStyle::PM_HeaderMarkSize) + 4 * s->pixelMetric(QStyle::PM_HeaderMargin);
    for (const auto& [colonne, minimum] :
         {std::pair{ListeEvenements::ColMarque, 20}, {ListeEvenements::ColDelai, 60}}) {
        const QString titre = m_liste.headerData(colonne, Qt::Horizontal).toString();
        entete->resizeSection(
            colonne, qMax(minimum, entete->fontMetrics().horizontalAdvance(titre) + marges));
    }
}

void VueEvenements::marquerTri(int colonne, Qt::SortOrder ordre)
{
    // Only the mark: the model is already sorted.
    QHeaderView* entete = horizontalHeader();
    const bool bloque = entete->blockSignals(true);
    entete->setSortIndicator(colonne, ordre);
    entete->blockSignals(bloque);
    entete->viewport()->update();
    suivreTriEnAttente();
}

void VueEvenements::suivreTriEnAttente()
{
    if (m_liste.triEnAttente())
        viewport()->setCursor(Qt::BusyCursor);
    else
        viewport()->unsetCursor();
}

void VueEvenements::suivreApparence()
{
    m_peinture->sombre = palette().color(QPalette::Window).lightness() < 128;
    viewport()->update();
}

void VueEvenements::definirMessageVide(const QString& message)
{
    m_texteVide = message;
    placerMessageVide();
}

void VueEvenements::placerMessageVide()
{
    // Rows the search hides, not a period without events; nothing while
    // the search of a long list is under way.
    if (m_filtre->enCours())
        m_messageVide->clear();
    else if (m_filtre->actif() && m_liste.rowCount() > 0)
        m_messageVide->setText(
            Fncts::avecValeurs(Localisation::Txt_RechercheVide(), {m_filtre->motif()}));
    else
        m_messageVide->setText(m_texteVide);
    const bool montrer = !m_messageVide->text().isEmpty() && model()->rowCount() == 0;
    m_messageVide->setVisible(montrer);
    if (montrer) m_messageVide->setGeometry(viewport()->rect().adjusted(12, 12, -12, -12));
}

void VueEvenements::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placerMessageVide();
}

void VueEvenements::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        suivreApparence();
        if (event->type() == QEvent::FontChange) {
            definirHauteurLignes(m_supplement);
            definirLargeursFixes();
        }
    }
}

QString VueEvenements::messageVide() const
{
    return m_messageVide->isHidden() ? QString() : m_messageVide->text();
}
