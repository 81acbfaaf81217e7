#pragma once
// The event-file group of the main window: the file's path, wrapped over the
// label's width, its encoding and date-format menus and its "Choisir…"
// button; a file may be dropped on it. The window decides what a choice or a
// drop does.
#include <QGroupBox>
#include <QMimeData> // a signal's argument: its meta-type wants the whole class

class QComboBox;
class QLabel;
class QPushButton;
class TableEncodages;

class GroupeFichierEvenements : public QGroupBox
{
    Q_OBJECT
public:
    explicit GroupeFichierEvenements(QWidget* parent = nullptr);

    // Shows `texte` cut into lines over the label's width, at the label's own
    // size when it takes two lines at most, 3 points smaller otherwise; ""
    // shows the last text again at the label's present width.
    void ecrireChemin(const QString& texte);
    void remplirEncodages(TableEncodages& table);
    // The rows chosen in the two menus, 0 while none is.
    int encodage() const;
    void setEncodage(int index);
    int formatDate() const;
    void setFormatDate(int index);
    void activerChoix(bool actif);
    // The encoding and date-format menus.
    void activerReglages(bool actif);

Q_SIGNALS:
    // The "Choisir…" button was pressed.
    void choixDemande();
    // A drag came over the group (true) or left it (false).
    void survol(bool dessus);
    void depot(const QMimeData* donnees);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    int m_taillePoliceBase = 0; // the label's own size, read once
    QString m_dernierTexte;     // the text as last wrapped
    QLabel* m_staticTextFichier = nullptr;
    QComboBox* m_popupEncodSrc = nullptr;
    QComboBox* m_popupFDate = nullptr;
    QPushButton* m_pushButtChoiFich = nullptr;
};
