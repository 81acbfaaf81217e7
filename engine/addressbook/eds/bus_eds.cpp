// Whether the desktop's address-book service runs, on GIO alone: loading the
// service's own libraries to learn that it does not run would cost more than
// the whole search.
#include <gio/gio.h>

#include "engine/addressbook/eds/module_eds.h"

namespace
{

constexpr char NomRegistre[] = "org.gnome.evolution.dataserver.Sources5";
constexpr gint DelaiBusMs = 2000;

bool NomPossede(GDBusConnection* bus, const char* nom)
{
    GVariant* reponse = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", nom), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, DelaiBusMs, nullptr, nullptr);
    if (!reponse) return false;
    gboolean possede = FALSE;
    g_variant_get(reponse, "(b)", &possede);
    g_variant_unref(reponse);
    return possede;
}

} // namespace

extern "C" {

int quorisel_eds_version(void)
{
    return QUORISEL_EDS_VERSION;
}

int quorisel_eds_actif(const char* adresse)
{
    // A connection of its own, closed at once: the shared session bus would
    // stay open for the life of the program.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        adresse,
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!bus) return 0;
    const bool actif = NomPossede(bus, NomRegistre);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return actif ? 1 : 0;
}

} // extern "C"
