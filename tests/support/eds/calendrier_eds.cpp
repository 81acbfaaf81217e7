// GLib's headers before anything else: Qt's never come here.
#include <libecal/libecal.h>

#include "tests/support/eds/calendrier_eds.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace TestEds
{
namespace
{

// Deleter that gives back one GObject reference; Ref<T> owns exactly that reference, so every
// object obtained with transfer of ownership is released when its Ref leaves scope.
struct Liberer {
    void operator()(gpointer objet) const
    {
        if (objet) g_object_unref(objet);
    }
};
template <typename T> using Ref = std::unique_ptr<T, Liberer>;

// On failure, builds the message from the GError (or a generic text when none was set), frees that
// error, then throws; on success the error is left untouched.
void verifier(bool reussi, GError* erreur, const std::string& quoi)
{
    if (reussi) return;
    const std::string message = quoi + ": " + (erreur ? erreur->message : "unknown error");
    g_clear_error(&erreur);
    throw std::runtime_error(message);
}

Ref<ESourceRegistry> registreEds()
{
    GError* erreur = nullptr;
    // A new registry is made for each call and released on return, after the source has taken its
    // own reference.
    Ref<ESourceRegistry> registre(e_source_registry_new_sync(nullptr, &erreur));
    verifier(registre != nullptr, erreur, "source registry");
    return registre;
}

Ref<ECalClient> Client(const std::string& uid)
{
    const Ref<ESourceRegistry> registre = registreEds();
    Ref<ESource> source(e_source_registry_ref_source(registre.get(), uid.c_str()));
    if (!source) throw std::runtime_error("no calendar " + uid);
    GError* erreur = nullptr;
    // guint32(-1) asks the library to wait without a limit for the backend to connect.
    Ref<ECalClient> client(E_CAL_CLIENT(e_cal_client_connect_sync(
        source.get(), E_CAL_CLIENT_SOURCE_TYPE_EVENTS, guint32(-1), nullptr, &erreur)));
    verifier(client != nullptr, erreur, "opening the calendar");
    return client;
}

// Returns the property's value in iCal form, such as "20261220" for an all-day DTSTART, or "" when
// the component lacks the property.
std::string valeur(ICalComponent* e, ICalPropertyKind genre)
{
    Ref<ICalProperty> p(i_cal_component_get_first_property(e, genre));
    if (!p) return {};
    Ref<ICalValue> v(i_cal_property_get_value(p.get()));
    gchar* texte = v ? i_cal_value_as_ical_string(v.get()) : nullptr;
    std::string s = texte ? texte : "";
    g_free(texte);
    // A TEXT value as written, its escapes undone.
    if (genre == I_CAL_SUMMARY_PROPERTY || genre == I_CAL_DESCRIPTION_PROPERTY) {
        // SUMMARY and DESCRIPTION replace the iCal form, whose commas and newlines are escaped,
        // with the plain text.
        const char* brut = genre == I_CAL_SUMMARY_PROPERTY
                               ? i_cal_property_get_summary(p.get())
                               : i_cal_property_get_description(p.get());
        s = brut ? brut : "";
    }
    return s;
}

} // namespace

std::optional<std::string> NomSource(const std::string& uid)
{
    const Ref<ESourceRegistry> registre = registreEds();
    Ref<ESource> source(e_source_registry_ref_source(registre.get(), uid.c_str()));
    if (!source) return std::nullopt;
    return std::string(e_source_get_display_name(source.get()));
}

std::vector<EvenementLu> evenementsDe(const std::string& uid)
{
    const Ref<ECalClient> client = Client(uid);
    GSList* composants = nullptr;
    GError* erreur = nullptr;
    // "#t" is the query expression that matches every object of the calendar.
    verifier(e_cal_client_get_object_list_as_comps_sync(client.get(), "#t", &composants, nullptr,
                                                        &erreur),
             erreur, "reading the calendar");
    std::vector<EvenementLu> lus;
    for (GSList* l = composants; l; l = l->next) {
        ICalComponent* e = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(l->data));
        lus.push_back({i_cal_component_get_uid(e), valeur(e, I_CAL_DTSTART_PROPERTY),
                       valeur(e, I_CAL_DTEND_PROPERTY), valeur(e, I_CAL_SUMMARY_PROPERTY),
                       valeur(e, I_CAL_DESCRIPTION_PROPERTY)});
    }
    // The list owns the components; it is freed only after every field has been copied into
    // std::string.
    g_slist_free_full(composants, g_object_unref);
    // Sorting by UID makes the result independent of the order the service returns, so tests can
    // compare whole vectors.
    std::sort(lus.begin(), lus.end(),
              [](const EvenementLu& a, const EvenementLu& b) { return a.uid < b.uid; });
    return lus;
}

void AjouterEvenement(const std::string& uid, const std::string& vevent)
{
    const Ref<ECalClient> client = Client(uid);
    Ref<ICalComponent> composant(i_cal_component_new_from_string(vevent.c_str()));
    if (!composant) throw std::runtime_error("not a VEVENT: " + vevent);
    GError* erreur = nullptr;
    gchar* nouveau = nullptr;
    // The service writes the UID it stored into `nouveau`; it is not needed here and is freed at
    // once.
    const bool reussi = e_cal_client_create_object_sync(
        client.get(), composant.get(), E_CAL_OPERATION_FLAG_NONE, &nouveau, nullptr, &erreur);
    g_free(nouveau);
    verifier(reussi, erreur, "adding the event");
}

} // namespace TestEds
