#pragma once
// The event list control: a table view on the event list's rows that hold the
// searched text (all of them without one), with the columns, widths, sorting
// and striped rows of the main window's list.
#include <QStyledItemDelegate>
#include <QTableView>

class ListeEvenements;
class ListeFiltree;
class QLabel;

// Fills each cell's background before the usual painting: in light
// appearance the even rows only, in dark appearance every row, even and odd
// rows in two shades.
class PeintureLignes : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* peintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool sombre = false;
    // The fill of row `ligne`, invalid for none.
    static QColor couleurFond(int ligne, bool sombre);
};

class VueEvenements : public QTableView
{
    Q_OBJECT
public:
    VueEvenements(ListeEvenements& liste, QWidget* parent = nullptr);

    // Dark appearance, decided from the palette's window colour (Qt 6.4
    // gives no colour-scheme query).
    bool sombre() const { return m_peinture->sombre; }
    // Uniform row height: `supplement` pixels above the font's own height.
    void definirHauteurLignes(int supplement);
    // The ✓ and delay columns: each heading and its sort arrow side by side.
    void definirLargeursFixes();
    // What an empty list says, over its rows' place: what was searched and
    // what was not found; "" for nothing. Hidden while the list has rows;
    // when the search field hides every row, it says so instead.
    void definirMessageVide(const QString& message);
    QString messageVide() const;
    // The rows shown: those that hold the searched text.
    ListeFiltree& filtre() const { return *m_filtre; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void preparerListe();
    void suivreApparence();
    void marquerTri(int colonne, Qt::SortOrder ordre);
    // A busy cursor over the rows while a sort waits for the texts' order.
    void suivreTriEnAttente();
    void placerMessageVide();

    ListeEvenements& m_liste;
    ListeFiltree* m_filtre;
    PeintureLignes* m_peinture;
    int m_supplement = 0;
    QLabel* m_messageVide;
    QString m_texteVide; // the run's message
};
