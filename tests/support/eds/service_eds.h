#pragma once
// Address books of the desktop's address-book service, made through its own
// client library, for the tests that run on a private bus (sur_bus_prive).
// No GLib and no Qt here: the tests include this header beside Qt's.
#include <string>
#include <vector>

namespace TestEds
{

// A vCard 3.0 of UID `uid` with `lignes` (CRLF-ended) inside.
std::string Carte(const std::string& uid, const std::string& lignes);

// Whether this process runs under sur_bus_prive: never the user's own
// address book.
bool surBusPrive();

// Creates an enabled address book named `nom`, of the backend `backend`
// ("local"; an unknown one gives a book that cannot be opened), holding
// `cartes` (vCard texts) when given; returns its UID. Throws
// std::runtime_error with the service's message when it fails.
std::string creerCarnet(const std::string& nom, const std::vector<std::string>& cartes,
                        const std::string& backend = "local");

// Removes the address book of UID `uid` from the registry.
void supprimerCarnet(const std::string& uid);

// The names of the service's processes ("evolution-…") started with `home`
// as their HOME: those started for the test, none of the user's.
std::vector<std::string> processusDuService(const std::string& home);

} // namespace TestEds
