#pragma once
// The Preferences window's row of address-book locations: the chosen .vcf
// files and folders and the system's address book, one button to add a
// location of a chosen kind and one to remove the selected ones.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QListWidget;
class QPushButton;

enum class SorteCarnet { FichierVcf, Dossier, Systeme };

// Asks the user for a file or folder of `sorte`, starting in the folder
// `depart`; its absolute path, "" when cancelled. Never asked for the
// system's address book, which has no path.
using ChoixCarnet =
    std::function<QString(QWidget* parent, SorteCarnet sorte, const QString& depart)>;
// Seam: how locations are chosen (file dialogs); empty restores the dialogs.
ChoixCarnet setChoixCarnet(ChoixCarnet choix);

class RangCarnets : public QWidget
{
    Q_OBJECT
public:
    explicit RangCarnets(QWidget* parent = nullptr);

    // The locations as the settings keep them: colon-separated paths, and
    // MotCarnetSysteme for the system's address book.
    void definir(const QStringList& stockes);
    QStringList stockes() const;

    // Adds a location of `sorte` chosen by the user; false when none was added.
    bool ajouter(SorteCarnet sorte);
    // Removes the selected locations.
    void retirer();
    // Its controls: the list, then its buttons from top to bottom.
    QList<QWidget*> controles() const;

private:
    // The stored form of a file or folder the user chooses; "" when none.
    QString choisir(SorteCarnet sorte);
    void majBoutons();

    QListWidget* m_listBoxCarnets;
    QPushButton* m_pushButtAjouter;
    QPushButton* m_pushButtRetirer;
    QAction* m_systeme; // the add menu's system address book, once at most
};
