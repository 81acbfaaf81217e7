#pragma once
// The calendars of the desktop's calendar service, read and written through
// its own client library, for the tests that run on a private bus
// (sur_bus_prive). No GLib and no Qt here: the tests include this header
// beside Qt's.
#include <optional>
#include <string>
#include <vector>

namespace TestEds
{

// An event as the service gives it back.
struct EvenementLu {
    std::string uid;
    std::string debut; // DTSTART's value, "20261220"
    std::string fin;   // DTEND's, "" without one
    std::string resume;
    std::string description;
    bool operator==(const EvenementLu&) const = default;
};

// The display name of the source of UID `uid`, none when there is no such
// source.
std::optional<std::string> NomSource(const std::string& uid);

// Every event of the calendar of source UID `uid`, by UID. Throws
// std::runtime_error with the service's message when it fails.
std::vector<EvenementLu> evenementsDe(const std::string& uid);

// Adds `vevent` (a VEVENT's text) to that calendar, as another program would.
void AjouterEvenement(const std::string& uid, const std::string& vevent);

} // namespace TestEds
