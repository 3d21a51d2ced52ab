# Journeys around backups: a backup restored from the start page and its
# server's WireGuard access shared, a backup saved from the settings, sites
# routed through the tunnel.
corvane_add_realuse_test(tst_backupjourneys
    JOURNEYS restoreAndShareWireGuard restoreThousandServers backupFileIsPrivate sitesRoutedViaVpn
    LIBS appservices settings configs server core sshtestserver)
