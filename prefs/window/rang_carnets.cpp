#include "prefs/window/rang_carnets.h"

#include "common/files/chemins.h"
#include "common/gui/accessibilite.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString ChoisirParDialogue(QWidget* parent, SorteCarnet sorte, const QString& depart)
{
    const QString titre = Localisation::Pref_SelectCarnet();
    if (sorte == SorteCarnet::Dossier) return QFileDialog::getExistingDirectory(parent, titre, depart);
    return QFileDialog::getOpenFileName(parent, titre, depart, Localisation::Pref_FiltreVcf());
}

ChoixCarnet& ChoixCourant()
{
    static ChoixCarnet choix;
    return choix;
}

// What the list shows of a stored location: the system's address book by its
// name, a path as a local path when it is found.
QString Affiche(const QString& stocke)
{
    if (stocke == MotCarnetSysteme) return Localisation::Pref_CarnetSysteme();
    const QString local = Fncts::GetFitemAbsPath(stocke, false);
    return local.isEmpty() ? stocke : local;
}

} // namespace

ChoixCarnet SetChoixCarnet(ChoixCarnet choix)
{
    return std::exchange(ChoixCourant(), std::move(choix));
}

RangCarnets::RangCarnets(QWidget* parent) : QWidget(parent)
{
    auto* etiquette = new QLabel(Localisation::Pref_StTextCarnets(), this);
    etiquette->setObjectName(u"StTextCarnets"_qs);
    ListBoxCarnets = new QListWidget(this);
    ListBoxCarnets->setObjectName(u"ListBoxCarnets"_qs);
    ListBoxCarnets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxCarnets->setMaximumHeight(72);
    Fncts::NommerAccessible(ListBoxCarnets, Localisation::Pref_StTextCarnets());
    PushButtAjouter = new QPushButton(Localisation::Menu_FichChoisir(), this);
    PushButtAjouter->setObjectName(u"PushButtAjouterCarnet"_qs);
    auto* sortes = new QMenu(PushButtAjouter);
    const auto sorte = [this](SorteCarnet s) { return [this, s] { ajouter(s); }; };
    sortes->addAction(Localisation::Pref_CarnetFichier(), this, sorte(SorteCarnet::FichierVcf));
    sortes->addAction(Localisation::Pref_CarnetDossier(), this, sorte(SorteCarnet::Dossier));
    m_systeme =
        sortes->addAction(Localisation::Pref_CarnetSysteme(), this, sorte(SorteCarnet::Systeme));
    PushButtAjouter->setMenu(sortes);
    PushButtRetirer = new QPushButton(Localisation::Btn_Retirer(), this);
    PushButtRetirer->setObjectName(u"PushButtRetirerCarnet"_qs);
    connect(PushButtRetirer, &QPushButton::clicked, this, &RangCarnets::retirer);
    connect(ListBoxCarnets, &QListWidget::itemSelectionChanged, this, &RangCarnets::MajBoutons);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(PushButtAjouter);
    boutons->addWidget(PushButtRetirer);
    boutons->addStretch();
    auto* rang = new QHBoxLayout;
    rang->addWidget(ListBoxCarnets, 1);
    rang->addLayout(boutons);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(etiquette);
    colonne->addLayout(rang);
    MajBoutons();
}

QList<QWidget*> RangCarnets::controles() const
{
    return {ListBoxCarnets, PushButtAjouter, PushButtRetirer};
}

void RangCarnets::definir(const QStringList& stockes)
{
    ListBoxCarnets->clear();
    for (const QString& stocke : stockes) {
        auto* ligne = new QListWidgetItem(Affiche(stocke), ListBoxCarnets);
        ligne->setData(Qt::UserRole, stocke);
        ligne->setToolTip(ligne->text());
    }
    MajBoutons();
}

QStringList RangCarnets::stockes() const
{
    QStringList liste;
    for (int i = 0; i < ListBoxCarnets->count(); ++i)
        liste.append(ListBoxCarnets->item(i)->data(Qt::UserRole).toString());
    return liste;
}

bool RangCarnets::ajouter(SorteCarnet sorte)
{
    const QString stocke =
        sorte == SorteCarnet::Systeme ? MotCarnetSysteme.toString() : Choisir(sorte);
    if (stocke.isEmpty() || stockes().contains(stocke)) return false;
    definir(stockes() << stocke);
    return true;
}

QString RangCarnets::Choisir(SorteCarnet sorte)
{
    // Contacts are in the home folder, not in the program's working folder.
    const QString depart = QDir::homePath();
    const QString chemin = ChoixCourant() ? ChoixCourant()(window(), sorte, depart)
                                          : ChoisirParDialogue(window(), sorte, depart);
    return chemin.isEmpty() ? QString()
                            : Fncts::AbsPath_f(QFileInfo(chemin).absoluteFilePath(), true);
}

void RangCarnets::retirer()
{
    qDeleteAll(ListBoxCarnets->selectedItems());
    MajBoutons();
}

void RangCarnets::MajBoutons()
{
    PushButtRetirer->setEnabled(!ListBoxCarnets->selectedItems().isEmpty());
    m_systeme->setEnabled(!stockes().contains(MotCarnetSysteme));
}
