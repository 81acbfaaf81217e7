#include "engine/addressbook/carnet_systeme.h"

CarnetSysteme::CarnetSysteme(Connexion connexion, ArretDemande arret, Avertir avertir, QString module)
    : m_connexion(connexion), m_arret(std::move(arret)), m_avertir(std::move(avertir)),
      m_module(std::move(module))
{
}

QString CarnetSysteme::CheminModule()
{
    return {};
}

void CarnetSysteme::Parcourir(const std::function<bool(const Contact&)>&) const {}
