#pragma once
// The Preferences window's row of address-book locations: the chosen .vcf
// files and folders, one button to add a location of a chosen kind and one
// to remove the selected ones. New kinds (the system's address book) join
// SorteCarnet and the add button's menu.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QPushButton;

enum class SorteCarnet { FichierVcf, Dossier };

// Asks the user for a location of `sorte`; its absolute path, "" when cancelled.
using ChoixCarnet = std::function<QString(QWidget* parent, SorteCarnet sorte)>;
// Seam: how locations are chosen (file dialogs); empty restores the dialogs.
ChoixCarnet SetChoixCarnet(ChoixCarnet choix);

class RangCarnets : public QWidget
{
    Q_OBJECT
public:
    explicit RangCarnets(QWidget* parent = nullptr);

    // The locations as the settings keep them: colon-separated paths.
    void definir(const QStringList& stockes);
    QStringList stockes() const;

    // Adds a location of `sorte` chosen by the user; false when none was added.
    bool ajouter(SorteCarnet sorte);
    // Removes the selected locations.
    void retirer();

private:
    void MajBoutons();

    QListWidget* ListBoxCarnets;
    QPushButton* PushButtAjouter;
    QPushButton* PushButtRetirer;
};
