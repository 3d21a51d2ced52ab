<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>L’adresse ne semble pas être une adresse IP valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>Serveur DNS ajouté : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>Le serveur DNS existe déjà : %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>Serveur DNS supprimé : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>Impossible d’analyser les données JSON du fichier : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>Les données JSON du fichier ne sont pas un tableau : %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Impossible d’enregistrer le fichier : %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Non disponible dans votre région. Si un VPN est activé, désactivez-le, revenez à l’écran précédent et réessayez.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>Application ajoutée : %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>L’application a déjà été ajoutée</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>Les applications sélectionnées ont été ajoutées</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>Application supprimée : %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Saisissez les chiffres de l’image pour continuer</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>Chiffres de l’image</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>Connexion en cascade</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>Le point d’accès et le port en cascade sont l’adresse et le port du serveur d’entrée qui transfère le trafic vers ce serveur. Les nouvelles configurations client s’y connecteront au lieu de l’adresse et du port de ce serveur. Les configurations existantes ne changent pas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>Point d’accès en cascade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>Sera enregistré sous la forme %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>Port en cascade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>Impossible de se déconnecter pendant la préparation de la configuration</translation>
    </message>
</context>
<context>
    <name>ConnectionUiController</name>
    <message>
        <location filename="../app/ui/connectionuicontroller.cpp" line="+16"/>
        <location line="+128"/>
        <location line="+5"/>
        <location line="+17"/>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>Aucun résultat. Vérifiez l’orthographe ou modifiez votre recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>Aucun emplacement disponible pour le moment</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>Amériques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>Océanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>Spéciaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>Europe du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>Europe de l’Ouest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>Europe centrale et orientale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>Europe du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>Asie occidentale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>Asie centrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>Asie du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>Asie de l’Est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>Asie du Sud-Est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>Amérique centrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>Caraïbes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>Afrique du Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>Afrique de l’Ouest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>Afrique centrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>Afrique de l’Est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>Afrique australe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>Australie et Nouvelle-Zélande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>Mélanésie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>Polynésie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>Pays nordiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>Pays baltes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>Royaume-Uni et Irlande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>Europe du Sud-Ouest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>Europe du Sud-Est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>Caucase et Turquie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>Péninsule arabique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>Levant et Mésopotamie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>Grandes Antilles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>Petites Antilles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>Bahamas et Caraïbes du Sud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>Sahel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>Golfe de Guinée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>Afrique de l’Ouest atlantique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>Afrique de l’Est (continentale)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>Afrique du Sud-Est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>Îles de l’océan Indien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>Listes d’autorisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Créés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>Pour les réseaux avec listes d’autorisation</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>Pays ou région</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>Saisissez un nombre ou une plage, par exemple 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>Est-ce votre serveur ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>Le serveur s’identifie par une clé %1, d’empreinte
%2
Comparez-la avec celle qu’affiche le serveur. Ne continuez que si elles correspondent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>Le serveur s’identifie par sa clé %1, d’empreinte
%2
Comparez-la avec celle qu’affiche le serveur (ssh-keygen -l -f %3). Ne continuez que si elles correspondent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>Approuver et continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>La chaîne de configuration omet les réglages mKCP %1 : la personne qui l’importe utilise les valeurs par défaut du moteur pour ceux-ci.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Impossible de changer de protocole pendant l’établissement d’une connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>Impossible de changer de protocole pendant une connexion active</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>Afficher les serveurs</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 est obsolète et n’est plus pris en charge. Pour continuer, installez à nouveau le conteneur CorvaneWG 3.1.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>Protocole VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>Choisissez un protocole installé ou ajoutez-en un</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>Tunnel fractionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>Permet d’accéder à certains sites ou applications via le VPN et à d’autres sans lui</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>Tunnel fractionné sur le serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>Activé 
Impossible à désactiver pour le serveur actuel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>Tunnel fractionné par site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>Le texte contient des espaces avant le schéma du lien %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>Le schéma du lien doit s’écrire %1, en minuscules.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>Le paramètre %1 du fichier n’est pas pris en charge et a été ignoré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>Le fichier contient %1 sections [Peer], mais le programme n’accepte qu’un peer par connexion. Importez chaque peer comme une connexion distincte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>La ligne %1 (Endpoint) n’est pas un hôte avec un port facultatif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>Le fichier n’a pas d’Endpoint.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>Il manque au fichier PrivateKey, Address ou PublicKey.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>La valeur n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>La valeur n’est pas une clé de 32 octets en base64 standard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>La valeur n’est pas une liste d’adresses avec préfixes facultatifs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>La valeur n’est ni un nom d’hôte ni une adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>La valeur n’est pas un numéro de port de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>La valeur n’est pas un nombre de 576 à 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>La valeur n’est ni un nombre ni une plage de 0 à 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>La valeur n’est pas une liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>La valeur contient %1 plages, plus que les %2 qu’une connexion peut avoir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>La valeur contient une entrée qui n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>La valeur contient une entrée qui n’est pas une plage d’adresses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>La valeur n’a pas la forme de son paramètre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>La valeur est absente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>La valeur n’est pas valide.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>La ligne contient un caractère de contrôle, une marque d’ordre des octets ou un caractère hors ASCII.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>La ligne dépasse les 253 octets qu’OpenVPN lit comme une seule ligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN pourrait lire la ligne autrement : vérifiez ses guillemets, barres obliques inverses et balises.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>La ligne ouvre un bloc qui n’est pas autorisé ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>Un bloc ne se termine pas, ou se termine à l’intérieur d’un autre bloc.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>Le contenu de %1 n’est pas la clé, le certificat ou les identifiants attendus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>La directive %1 a un nombre d’arguments qu’OpenVPN n’accepte pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>La directive %1 indique un transport qui n’est pas celui d’un client.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>La directive %1 a une valeur que le programme ne prend pas en charge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>La directive %1 désigne un fichier : importez à nouveau le profil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>Le fichier désigné par la directive %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>Ligne %1 du profil OpenVPN : %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>La connexion refuse ce document Xray : %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>L’élément %1 du document est ignoré lors de la connexion.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>L’outbound %1 du document transporte du trafic, et la connexion ne prend pas en charge son protocole ou son transport.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>L’outbound %1 du document est ignoré lors de la connexion.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>Le profil utilise une clé statique (secret) au lieu de TLS, ce que ce programme ne prend pas en charge.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>Le profil n’indique aucun moyen d’authentification pour le client : utilisez cert et key, pkcs12 ou auth-user-pass.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>L’adresse du serveur dans %1 est refusée : %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>Le serveur %1 de l’abonnement n’a pas été importé : seul son premier serveur l’est.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (ligne %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>Connexion, %1 : %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>Ligne %1 : WireGuard ne connaît pas de section [%2].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>La ligne %1 (%2) se trouve avant toute section.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>La ligne %1 (%2) doit figurer dans la section [%3], pas dans [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>Le fichier n’a pas de section [Peer] : il n’indique aucun serveur auquel se connecter.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>Ligne %1 (%2) : %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>Le domaine de recherche DNS %1 n’est pas pris en charge et a été ignoré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>Seuls deux serveurs DNS sont pris en charge : %1 a été ignoré.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>l’hôte du lien</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>Cette configuration contient des paramètres OpenVPN. Les configurations OpenVPN peuvent inclure des scripts malveillants : ne l’ajoutez que si vous faites entièrement confiance à son fournisseur. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;Des lignes potentiellement dangereuses ont été trouvées dans la configuration importée :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>clé privée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>nom d’utilisateur et mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>nom d’utilisateur et mot de passe du proxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>clé TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>liste de révocation de certificats, relue à chaque connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>certificat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;Le profil intègre à la configuration les fichiers suivants de cet ordinateur :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;Ces lignes du profil sont ignorées lors de la connexion : %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>Les paramètres précédents ont été restaurés sur le serveur ; les paramètres enregistrés n’ont pas changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>Les paramètres précédents n’ont pas pu être restaurés sur le serveur (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>L’adresse IP du serveur contient plus d’un séparateur de port « : ». Écrivez une adresse IPv6 avec un port sous la forme [adresse]:port</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>L’adresse IP du serveur entre crochets doit être une adresse IPv6, écrite sous la forme [adresse] ou [adresse]:port</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>L’adresse IP du serveur n’est ni une adresse IP écrite en entier ni un nom d’hôte fait de lettres, chiffres, tirets et points</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 a été trouvé sur le serveur mais n’a pas été ajouté : %2 Supprimez-le sur la page du serveur ou installez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 a été installé avec succès. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 est déjà installé sur le serveur. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
Les conteneurs déjà installés sur le serveur ont été ajoutés</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
Des conteneurs déjà installés ont été trouvés sur le serveur. Ils ont tous été ajoutés à l’application</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>Serveur ajouté avec succès</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>Le serveur « %1 » a été redémarré</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>Les paquets du serveur « %1 » ont été mis à jour</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>Tous les conteneurs du serveur « %1 » ont été supprimés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Le serveur « %1 » a été supprimé</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>La clé enregistrée de « %1 » a été oubliée. La clé présentée par le serveur à la prochaine connexion sera enregistrée.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>Paramètres mis à jour avec succès</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>Le profil en cache de %1 a été effacé</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 a été supprimé du serveur « %2 »</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>Impossible d’analyser les données JSON : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>Les données JSON ne sont pas un tableau</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>Les sites IPv6 ne passent que par les tunnels fondés sur WireGuard : les tunnels OpenVPN et Xray bloquent l’IPv6, ces sites n’y sont donc pas joignables.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>Site ajouté : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>Site supprimé : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>Liste des sites effacée !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Impossible d’enregistrer le fichier : %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>Disponible avec Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>Impossible de démarrer le proxy en raison d’une erreur interne. Essayez de redémarrer l’application</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>Le proxy local n’a pas pu démarrer. Vérifiez que le port est disponible</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>Le proxy local s’est arrêté, car le VPN a été activé</translation>
    </message>
</context>
<context>
    <name>LogsUiController</name>
    <message>
        <location filename="../app/ui/logsuicontroller.cpp" line="+86"/>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>MinMaxRowType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/MinMaxRowType.qml" line="+71"/>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>Notification VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>Réseau non sécurisé détecté : </translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+9"/>
        <source>VadevodIVE</source>
        <translation>VadevodIVE</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>VPN Connected</source>
        <translation>VPN connecté</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN déconnecté</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>directive %1, ligne %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>Suppression des services de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Cela prend généralement moins de 5 minutes</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>Point d’accès de la passerelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>Stockages proxy de la passerelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>Clé publique de la passerelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>Environnement de passerelle de développement</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Impossible de changer de protocole pendant l’établissement d’une connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>Impossible de changer de protocole pendant une connexion active</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>Journalisation activée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>Passerelle de développement activée</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>Tunnel fractionné activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>Tunnel fractionné désactivé</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc : nombre de paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin : taille minimale des paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax : taille maximale des paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 : premier paquet parasite spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 : deuxième paquet parasite spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 : troisième paquet parasite spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 : quatrième paquet parasite spécial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 : cinquième paquet parasite spécial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition : remplissage supplémentaire du contenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime : délai avant renouvellement de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout : délai d’attente du renouvellement de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime : délai avant rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout : délai d’attente du keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts : nombre max. de tentatives de handshake</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 : taille parasite du paquet d’initiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 : taille parasite du paquet de réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 : taille parasite du paquet Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 : taille parasite du paquet de transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 : en-tête magique du paquet d’initiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 : en-tête magique du paquet de réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 : en-tête magique du paquet Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 : en-tête magique du paquet de transport</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>Paramètres CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU doit être comprise entre 576 et 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>HeaderProtectionKey</source>
        <translation>HeaderProtectionKey</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>RandomTrailers</source>
        <translation>RandomTrailers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DisableCookies</source>
        <translation>DisableCookies</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Server settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc : nombre de paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin : taille minimale des paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax : taille maximale des paquets parasites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 : taille parasite du paquet d’initiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 : taille parasite du paquet de réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 : taille parasite du paquet Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 : taille parasite du paquet de transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 : en-tête magique du paquet d’initiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 : en-tête magique du paquet de réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 : en-tête magique du paquet Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 : en-tête magique du paquet de transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 : parasite spécial 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 : parasite spécial 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 : parasite spécial 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 : parasite spécial 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 : parasite spécial 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition : remplissage supplémentaire du contenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime : délai avant renouvellement de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout : délai d’attente du renouvellement de clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime : délai avant rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout : délai d’attente du keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts : nombre max. de tentatives de handshake</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>Les valeurs des champs H1-H4 doivent être uniques</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>La valeur S1 + taille du message d’initiation (148) ne doit pas être égale à S2 + taille du message de réponse (92) + S3 + taille du Cookie Reply (64) + S4 + taille du paquet de transport (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>Paramètres CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>Sous-réseau des adresses VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>HeaderProtectionKey</source>
        <translation>HeaderProtectionKey</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>RandomTrailers</source>
        <translation>RandomTrailers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DisableCookies</source>
        <translation>DisableCookies</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>Paramètres OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Sous-réseau des adresses VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>Protocole réseau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>Négocier automatiquement le chiffrement</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>Hachage</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>Authentification TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>Bloquer les requêtes DNS hors du VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>Commandes supplémentaires de configuration du client</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>Commandes supplémentaires de configuration du serveur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>Supprimer %1 du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>Impossible de supprimer le conteneur actif</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>Paramètres %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>Afficher les options de connexion</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>Options de connexion %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>Paramètres WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU doit être comprise entre 576 et 65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>Paramètres WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Sous-réseau des adresses VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Mode Flow</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>Pour les applications qui nécessitent QUIC. Les navigateurs peuvent ne plus charger les pages.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision n’est disponible qu’avec le transport RAW (TCP) et la sécurité TLS ou Reality.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reality</source>
        <translation>Reality</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>REALITY is not supported with the mKCP transport. Use None or TLS.</source>
        <translation>REALITY n’est pas pris en charge avec le transport mKCP. Utilisez Aucune ou TLS.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>Nom du serveur (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Saisissez une adresse IP ou un nom de domaine valide</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>Recréer XRay avec de nouvelles clés ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>Paramètres XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>En savoir plus sur les paramètres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Mode Flow</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>Réinitialiser les paramètres ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>Tous les paramètres XRay seront rétablis à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>Les paramètres par défaut ont été rétablis. Appuyez sur Enregistrer pour les appliquer sur le serveur.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>Enregistrer la configuration XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>Ouvrir une configuration XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>Configuration importée avec succès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>Impossible d’importer la configuration</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>Configurations XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>Créer une configuration à partir des paramètres actuels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>Importer des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>Au format JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>Aucune configuration enregistrée.
Créez-en une à partir des paramètres actuels.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>Appliquer la configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>Supprimer la configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>Supprimer la configuration ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>RAW (TCP)</source>
        <translation>RAW (TCP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XHTTP</source>
        <translation>XHTTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced users</source>
        <translation>Utilisateurs avancés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>Paramètres mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>Intervalle de transmission (ms). Plage valide : 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Capacité montante (Mo/s). Maximum : 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Capacité descendante (Mo/s). Maximum : 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>Taille maximale des paquets en octets. Plage : 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>Multiplicateur de la fenêtre de congestion. Minimum : 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>Fenêtre d’envoi en octets. Ne doit pas être inférieure à mtu. Laissez vide pour laisser Xray décider.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>Profil HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Saisissez une adresse IP ou un nom de domaine valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>Désactiver l’en-tête gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>Désactiver l’en-tête SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>Session et séquence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SessionPlacement</source>
        <translation>SessionPlacement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SessionKey</source>
        <translation>SessionKey</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SeqPlacement</source>
        <translation>SeqPlacement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SeqKey</source>
        <translation>SeqKey</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataPlacement</source>
        <translation>UplinkDataPlacement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the uploaded data is carried in the request</source>
        <translation>Emplacement des données envoyées dans la requête</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>Mise en forme du trafic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>Taille des fragments montants en octets. Maximum : 2147483647. 0 = désactivé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>Nombre max. de POST en mémoire tampon. Plage : 0–2147483647.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>scMaxEachPostBytes</source>
        <translation>scMaxEachPostBytes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>scStreamUpServerSecs</source>
        <translation>scStreamUpServerSecs</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>scMinPostsIntervalMs</source>
        <translation>scMinPostsIntervalMs</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Padding and multiplexing</source>
        <translation>Remplissage et multiplexage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>xPadding</source>
        <translation>xPadding</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>XMux</source>
        <translation>XMux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayXPaddingBytesSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayXPaddingBytesSettings.qml" line="+14"/>
        <source>xPaddingBytes</source>
        <translation>xPaddingBytes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayXPaddingSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayXPaddingSettings.qml" line="+15"/>
        <source>xPadding</source>
        <translation>xPadding</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>xPaddingBytes</source>
        <translation>xPaddingBytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>xPaddingObfsMode</source>
        <translation>xPaddingObfsMode</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>xPaddingKey</source>
        <translation>xPaddingKey</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>xPaddingHeader</source>
        <translation>xPaddingHeader</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>xPaddingPlacement</source>
        <translation>xPaddingPlacement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>xPaddingMethod</source>
        <translation>xPaddingMethod</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayXmuxSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayXmuxSettings.qml" line="+15"/>
        <location line="+10"/>
        <source>xmux</source>
        <translation>xmux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set either maxConcurrency or maxConnections, not both</source>
        <translation>Indiquez maxConcurrency ou maxConnections, pas les deux</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>Période keep-alive HTTP. Entier, peut être négatif.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>Un service DNS est installé sur votre serveur ; il n’est accessible que via le VPN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>L’adresse DNS est identique à celle de votre serveur. Vous pouvez configurer le DNS dans les paramètres, onglet Connexion.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Supprimer %1 du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>Impossible de supprimer CorvaneDNS d’un serveur en cours d’utilisation</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Paramètres verrouillés : délai de connexion dépassé (code d’erreur %1). Rouvrez la page pour réessayer.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>L’identifiant du proxy doit comporter exactement 32 caractères hexadécimaux (0-9, A-F) ou rester vide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>Saisissez un nom de domaine valide</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>Saisissez une adresse IPv4 valide</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>IP interne NAT : saisissez une adresse IPv4 valide</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Lien de connexion Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>En savoir plus sur ces paramètres</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Utiliser le lien de connexion Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <location line="+15"/>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+336"/>
        <location line="+7"/>
        <location line="+181"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="-562"/>
        <location line="+387"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="-371"/>
        <source>Or enter the proxy details manually.</source>
        <translation>Ou saisissez manuellement les informations du proxy.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Comment faire</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>Supprimer %1 du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Le proxy sera arrêté et tous les utilisateurs perdront l’accès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Serveur injoignable : paramètres indisponibles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>Secret de base</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>Non généré</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>Générer un nouveau secret</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>Générer un nouveau secret ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>Tous les liens de connexion existants cesseront de fonctionner. Les utilisateurs auront besoin de nouveaux liens.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>Hôte / IP publique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>Laissez vide pour utiliser automatiquement l’IP du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>Sera enregistré sous la forme %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ Remplace l’IP du serveur dans les liens de connexion. Vérifiez que cet hôte ou domaine pointe vers votre serveur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS peut ne pas fonctionner sur d’autres ports que le 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>Choisissez la chaîne promue avec %1 ; l’identifiant correspond aux 32 caractères hexadécimaux du message du bot, ou reste vide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>Identifiant de la chaîne promue (facultatif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 caractères hexadécimaux de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>L’identifiant du proxy doit comporter exactement 32 caractères hexadécimaux (0-9, A-F).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>L’identifiant du proxy doit comporter exactement 32 caractères hexadécimaux (0-9, A-F). Laissez vide si inutilisé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>Obtenir un identifiant auprès de</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>Mode de transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>FakeTLS</source>
        <translation>FakeTLS</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+4"/>
        <source>Standard MTProto</source>
        <translation>MTProto standard</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>Domaine FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>Le domaine est encodé dans le secret client FakeTLS (ee + base_secret + hex(domaine)). Il doit prendre en charge HTTPS / TLS 1.3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ Changer de domaine invalidera tous les liens de connexion FakeTLS émis précédemment.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>Secrets supplémentaires</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>Ajoutez des secrets supplémentaires pour migrer progressivement sans déconnecter les utilisateurs existants.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>Lien de l’application</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>Ajouter un secret supplémentaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>Mode des workers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>En mode FakeTLS, le nombre de workers est fixé automatiquement à 0.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>Nombre de workers</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>IP interne</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>Actualiser le diagnostic</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>Port public joignable</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Serveurs Telegram joignables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>Clients connectés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>Dernière actualisation de la configuration</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>Point d’accès des statistiques</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>Actualisation…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>Appuyez sur ↻ pour actualiser le diagnostic</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>Si vous modifiez les paramètres, le lien de connexion du proxy changera. L’ancien lien ne fonctionnera plus.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>Paramètres MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>Pas de connexion Internet. Connectez-vous à Internet pour modifier les paramètres MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy démarré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>Déployez d’abord MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>Lien de connexion MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>Supprimer MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>Activer MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>Activez MTProxy pour modifier les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>Nouveau secret enregistré. Il sera appliqué au démarrage de MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>Le serveur est derrière un NAT / pont Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>Activez cette option si votre serveur n’est pas directement accessible depuis Internet, par ex. Docker ou réseau privé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>IP externe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>IP externe NAT : saisissez une adresse IPv4 valide</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>Pour monter un dossier SFTP distant comme lecteur local, procédez comme suit : &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. Installez la dernière version de WinFsp.&lt;br&gt;2. Installez la dernière version de SSHFS-Win.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. Installez la dernière version de macFUSE.&lt;br&gt;2. Installez la dernière version de SSHFS.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>Le dossier n’a pas été monté : la clé du serveur n’a pas été approuvée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>Paramètres mis à jour avec succès</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>Paramètres SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>Monter le dossier sur l’appareil</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>Instructions détaillées</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>Le nom d’utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>Paramètres mis à jour avec succès</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>Paramètres SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>Modifier les paramètres de connexion</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Paramètres verrouillés : délai de connexion dépassé (code d’erreur %1). Rouvrez la page pour réessayer.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>Pas de connexion Internet. Connectez-vous à Internet pour modifier les paramètres TProxy.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Saisissez une adresse e-mail valide pour le certificat TLS</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy démarré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy arrêté</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>Paramètres TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>En savoir plus sur le proxy WEB Telegram</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Utiliser le lien du proxy WEB Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>Définissez d’abord un nom d’hôte</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Lien de connexion Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>Lien du proxy WEB TProxy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>Ou saisissez manuellement les informations du proxy.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Comment faire</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>Nécessite un client Telegram compatible WEB (preuve de concept sur ordinateur). Les liens MTProxy classiques ne fonctionneront pas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>Supprimer TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Supprimer %1 du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Le proxy sera arrêté et tous les utilisateurs perdront l’accès.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>Activer TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>Activez TProxy pour modifier les paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Serveur injoignable : paramètres indisponibles</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>Sera enregistré sous la forme %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>Obligatoire. Faites pointer un enregistrement DNS A vers ce serveur. Ne placez pas de CDN devant.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>E-mail ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Utilisé par Caddy pour obtenir un certificat Let’s Encrypt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>Mode de transport porteur</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>Workers MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Paramètres Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>Pas de connexion Internet. Connectez-vous à Internet pour modifier les paramètres Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt démarré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>Déployez d’abord Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Lien de connexion Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Supprimer Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Activer Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>Activez Telemt pour modifier les paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>Nouveau secret enregistré. Il sera appliqué au démarrage de Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>Définir l’IP publique manuellement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>Par défaut, le proxy détecte automatiquement son IP publique. Activez cette option pour la définir manuellement, par ex. si le serveur est derrière un NAT / pont Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>IP publique : saisissez une adresse IPv4 valide</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>Paramètres mis à jour avec succès</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Paramètres du site web Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>Adresse du site web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>Utilisez le &lt;a href=&quot;%1&quot;&gt;Navigateur Tor&lt;/a&gt; pour ouvrir cette adresse.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>Une fois votre site onion créé, le réseau Tor met quelques minutes à le rendre accessible.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>Lors de la configuration de WordPress, indiquez cette adresse onion comme domaine.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>Actualités et notifications</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>À propos de VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>Console de développement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>Fermer l’application</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>Vous disposez de la dernière version de VadevodIVE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Soutenir Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane est une application libre et open source. Si elle vous plaît, vous pouvez soutenir ses développeurs.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Groupe Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>Pour discuter des fonctionnalités</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>Bot d’assistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>Pour obtenir de l’aide avec l’application</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>Pour les avis et les rapports de bugs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>Découvrir le code source</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>Visiter le site officiel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>Copier la version</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>Impossible de changer l’emplacement du serveur pendant l’établissement d’une connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>Impossible de changer l’emplacement du serveur pendant une connexion active</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Vous avez déjà %1 emplacements en favoris. Retirez-en un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>Informations sur le service</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>Abonnement expiré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>L’abonnement expire bientôt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>Renouveler l’abonnement</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Impossible de dissocier l’appareil pendant une connexion active</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Impossible de dissocier l’appareil pendant que le proxy local est actif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Voulez-vous vraiment dissocier cet appareil ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>Recharger la configuration API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>L’appareil sera dissocié de votre abonnement. Vous pourrez le reconnecter à tout moment en appuyant sur « %1 » dans les paramètres d’abonnement de l’appareil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>Appareils actifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Gérer les appareils connectés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>Vous trouverez l’identifiant dans l’onglet Assistance ou, dans les anciennes versions de l’application, en appuyant sur « + » puis sur les trois points en haut de la page.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (appareil actuel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>Identifiant d’assistance : </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>Comment se connecter sur un autre appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Guides de configuration sur le site de Corvane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#windows</source>
        <translation>documentation/instructions/connect-corvane-premium#windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#macos</source>
        <translation>documentation/instructions/connect-corvane-premium#macos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#android</source>
        <translation>documentation/instructions/connect-corvane-premium#android</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AndroidTV</source>
        <translation>AndroidTV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/android_tv_connect/</source>
        <translation>documentation/instructions/android_tv_connect/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#ios</source>
        <translation>documentation/instructions/connect-corvane-premium#ios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#linux</source>
        <translation>documentation/instructions/connect-corvane-premium#linux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Routers</source>
        <translation>Routeurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>documentation/instructions/connect-corvane-premium#routers</source>
        <translation>documentation/instructions/connect-corvane-premium#routers</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiNativeConfigs</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiNativeConfigs.qml" line="+36"/>
        <source>Save VadevodIVE config</source>
        <translation>Enregistrer la configuration VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>Fichiers de configuration (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>Fichier de configuration enregistré</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>La configuration a été révoquée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>Générer un nouveau fichier de configuration %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>Votre ancien fichier de configuration ne fonctionnera plus et ne permettra plus de se connecter</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>Révoquer le fichier de configuration %1 actuel ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Vous avez déjà %1 emplacements en favoris. Retirez-en un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>Pour configurer un routeur ou l’application CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>De nouvelles configurations sont disponibles pour certains emplacements. Nous vous recommandons de mettre à jour les fichiers</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>Télécharger le fichier de configuration</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>Options du fichier de configuration</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>Fichier de configuration %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>Générer un nouveau fichier de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>Le fichier créé précédemment ne fonctionnera plus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>Révoquer le fichier de configuration actuel</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>Utilisé par un autre serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>Actif : 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>Recharger la configuration API ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>Impossible de recharger la configuration API pendant une connexion active</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Voulez-vous vraiment dissocier cet appareil ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>Recharger la configuration API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>L’appareil sera dissocié de votre abonnement. Vous pourrez le reconnecter à tout moment en appuyant sur « %1 » dans les paramètres d’abonnement de l’appareil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Impossible de dissocier l’appareil pendant une connexion active</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Impossible de dissocier l’appareil pendant que le proxy local est actif</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>Supprimer de l’application ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Impossible de supprimer le serveur pendant une connexion active</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>Impossible de supprimer le serveur pendant que le proxy local est actif</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>Abonnement expiré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>L’abonnement expire bientôt</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>Renouveler l’abonnement</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>État de l’abonnement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>Valable jusqu’au</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>Connexions actives</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>Les configurations de certains pays ont été mises à jour. Téléchargez et installez les fichiers de configuration mis à jour</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>Proxy local</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>Clé d’abonnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>Pour se connecter sur d’autres appareils</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>Gérer les fichiers de configuration</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>Appareils actifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Gérer les appareils connectés</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>Comment se connecter sur un autre appareil</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>Dissocier cet appareil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>Supprimer de l’application</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>Enregistrer la configuration VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>Fichiers de configuration (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>Fichier de configuration enregistré</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>Clé de connexion %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>Copier la clé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>Enregistrer la clé dans un fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>Afficher le texte de la clé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>Clé d’abonnement %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Pour lire le code QR dans l’application Corvane, appuyez sur + dans le menu principal → « Code QR »</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>Nos spécialistes de l’assistance technique sont à votre disposition à tout moment</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>E-mail facturation et commandes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>Identifiant d’assistance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Impossible de modifier le tunnel fractionné pendant une connexion active</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>Tunnel fractionné par application</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>Via le VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Directement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>Les applications de la liste ne passent pas par le VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>Seules les applications de la liste passent par le VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>nom de l’application</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>Lancer l’application à chaque démarrage de l’appareil</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>Se connecter au VPN au lancement de l’application</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>Démarrer réduite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>Lancer l’application réduite (avec le démarrage automatique activé)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>Notification des actualités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>Afficher une icône de notification pour les actualités non lues</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>Rechercher une nouvelle version au démarrage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>Réinitialiser les paramètres et supprimer toutes les données de l’application</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>Réinitialiser les paramètres et supprimer toutes les données de l’application ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>Tous les paramètres seront réinitialisés. Tous les services VadevodIVE installés resteront sur le serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>Impossible de réinitialiser les paramètres pendant une connexion active</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>Fichiers de sauvegarde (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>Enregistrer la sauvegarde</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>Sauvegarde enregistrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>Ouvrir une sauvegarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>Importer les paramètres depuis une sauvegarde ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>Tous les paramètres actuels seront réinitialisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>Impossible de restaurer une sauvegarde pendant une connexion active</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>Sauvegardez votre configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>Vous pouvez enregistrer vos paramètres dans une sauvegarde pour les restaurer lors de votre prochaine installation de l’application.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>La sauvegarde contiendra vos mots de passe et clés privées pour tous les serveurs ajoutés à VadevodIVE. Conservez-la en lieu sûr.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>Utiliser CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>Si CorvaneDNS est installé sur le serveur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>Serveurs DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>Si CorvaneDNS n’est pas utilisé ou pas installé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>Tunnel fractionné par site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>Permet de choisir les sites auxquels accéder via le VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>Bloque les connexions réseau hors VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>Le DNS principal ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>Paramètres enregistrés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>Rétablir les paramètres DNS par défaut ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>Les paramètres ont été réinitialisés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>Le serveur par défaut ne prend pas en charge les DNS personnalisés</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>Serveurs DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>Si CorvaneDNS n’est pas utilisé ou pas installé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS principal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS secondaire</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitch</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitch.qml" line="+47"/>
        <location line="+12"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KillSwitch settings cannot be changed during an active connection</source>
        <translation>Les paramètres KillSwitch ne peuvent pas être modifiés pendant une connexion active</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>Activez cette option pour que le trafic réseau passe toujours par un tunnel VPN sécurisé et éviter d’exposer votre IP et vos requêtes DNS en cas de coupure de connexion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>KillSwitch souple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>L’accès à Internet est bloqué si le VPN se déconnecte de façon inattendue</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>Exceptions DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>Les serveurs DNS de cette liste resteront accessibles lorsque KillSwitch est actif.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>Fichiers d’adresses (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>Ouvrir un fichier d’adresses</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>Enregistrer les adresses</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>Exceptions DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>Les serveurs DNS de cette liste resteront accessibles lorsque KillSwitch est actif</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>Adresse IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>Importer / exporter des adresses</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>Ajouter les adresses importées aux adresses existantes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>Remplacer la liste d’adresses</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>Enregistrer la liste d’adresses</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>Le port est obligatoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>Le port doit être compris entre %1 et %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>Le port %1 est déjà utilisé sur cet appareil. Choisissez-en un autre</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>Port enregistré : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>Le proxy local n’est disponible qu’avec Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>Impossible de déterminer le serveur actuel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>Le proxy local est déjà activé pour un autre serveur</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>Impossible d’activer le proxy local. Vérifiez le port (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>Proxy local arrêté</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>Le port %1 est utilisé : port libre %2 sélectionné</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN désactivé. Proxy local actif : 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>Proxy local actif : 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>Proxy local</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>Certaines applications, comme une extension de navigateur, peuvent utiliser le service premium via ce proxy au lieu du VPN. Le VPN et le proxy local ne peuvent pas être actifs en même temps.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>Le proxy local est déjà actif pour « %1 ». Désactivez-le là-bas pour l’utiliser avec ce serveur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>Adresse et port</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>Copié : 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>Fichiers journaux (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>Fichier journal enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Impossible d’enregistrer les journaux. Réessayez plus tard</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>Aucun journal pour le moment</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>Archives (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>Effacer tous les journaux ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>Les journaux de l’application et du tunnel seront supprimés de l’appareil et ne pourront pas être récupérés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>Les journaux ont été effacés</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>Fichier journal enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Impossible d’enregistrer les journaux. Réessayez plus tard</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>Les journaux aident l’assistance à comprendre le problème</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>Consigner l’activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>Se désactive après 14 jours et les journaux sont supprimés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>Événements de connexion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>Événements de l’application</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>Enregistrer tous les journaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>Archive .zip contenant les deux journaux</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>Effacer tous les journaux</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>Actualités et notifications</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>Impossible de redémarrer le serveur pendant une connexion active</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>Tous les conteneurs installés ont été ajoutés à l’application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>Aucun nouveau conteneur installé trouvé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>Certaines mises à jour, comme un nouveau noyau, ne prennent effet qu’après un redémarrage. Voulez-vous redémarrer le serveur maintenant ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>Rechercher sur le serveur les services Corvane déjà installés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>Les ajouter à l’application s’ils n’étaient pas affichés</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>Mettre à jour les paquets du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>Installer les mises à jour système avec le gestionnaire de paquets de la distribution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>Voulez-vous mettre à jour les paquets du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>La mise à jour peut prendre plusieurs minutes. Les services Corvane du serveur peuvent redémarrer brièvement. Le serveur ne sera pas redémarré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>Mise à jour des paquets sur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>Cela peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>Redémarrer le serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>Voulez-vous redémarrer le serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>Le redémarrage peut prendre environ 30 secondes. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>Supprimer le serveur de l’application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>Voulez-vous supprimer le serveur de l’application ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>Tous les services VadevodIVE installés resteront sur le serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>Impossible de supprimer le serveur pendant une connexion active</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>Effacer les logiciels Corvane du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>Voulez-vous effacer les logiciels Corvane du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>Impossible d’effacer les logiciels Corvane du serveur pendant une connexion active</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>Oublier la clé enregistrée du serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>Uniquement si le serveur a été réinstallé ou si sa clé SSH a été remplacée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Voulez-vous oublier la clé enregistrée du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>La clé présentée par le serveur à la prochaine connexion sera approuvée et enregistrée. Ne le faites que si vous savez pourquoi la clé du serveur a changé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>Protocoles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>Gestion</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>Paramètres %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>Ce protocole n’est plus pris en charge.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 est obsolète et n’inclut pas les dernières améliorations de sécurité, mais il continuera de fonctionner. Pour une sécurité renforcée, il est recommandé de passer à CorvaneWG 3.1 en déployant un nouveau conteneur sur le serveur</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>Paramètres de connexion %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>Appuyez sur le bouton « Se connecter » pour créer une configuration de connexion</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>Paramètres du serveur %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>Effacer le profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>Effacer le profil %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>La configuration de connexion sera supprimée uniquement sur cet appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>Impossible d’effacer le profil %1 pendant une connexion active</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Supprimer %1 du serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>Impossible de supprimer le conteneur actif</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>Fichiers de sites (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Impossible de modifier le tunnel fractionné pendant une connexion active</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>Le serveur par défaut ne prend pas en charge le tunnel fractionné</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>Ouvrir un fichier de sites</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>Enregistrer les sites</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>Tunnel fractionné</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>Via le VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Directement</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>Les adresses de la liste ne passent pas par le VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>Seuls les sites de cette liste passent par le VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>site web ou IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>Ajouter les sites importés aux sites existants</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>Remplacer la liste des sites</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>Enregistrer la liste des sites</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>Effacer la liste des sites</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>Effacer la liste des sites ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>Tous les sites seront retirés de la liste.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>Fonctionnalités gratuites</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>Commencer l’essai gratuit de %n jour</numerusform>
            <numerusform>Commencer l’essai gratuit de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>S’abonner : %1 pour %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>Essai gratuit de %n jour</numerusform>
            <numerusform>Essai gratuit de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>Changer de formule</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>Fonctionnalités Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN par Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>Choisissez le service VPN adapté à vos besoins.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>Saisissez une adresse e-mail valide</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>Pour gérer votre abonnement</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>Nous créerons un compte pour votre abonnement d’essai et enverrons les informations importantes sur l’abonnement à cette adresse e-mail</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>Ouvrir une sauvegarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>Fichiers de sauvegarde (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>Fichiers de configuration (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>Fichiers journaux (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>Fichier journal enregistré</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>Collez la clé, ajoutez un fichier de configuration ou scannez le code QR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>Coller la clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>Autres options de connexion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN par Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>Le moyen le plus simple de se connecter au VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN auto-hébergé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>Configurez Corvane VPN sur votre propre serveur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>Fichier de paramètres de connexion</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>Je n’ai rien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Site de Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>Activer les journaux</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>Exporter les journaux du client</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>Identifiant d’assistance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>L’adresse IP ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>Le nom d’utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>Le mot de passe ou la clé privée ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>Configurez votre serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>Vous aurez besoin des identifiants du serveur. Saisissez l’IP et le mot de passe du serveur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>Adresse IP du serveur [:port]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>Nom d’utilisateur SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>Mot de passe ou clé privée SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>Exigences de la clé SSH : les types ED25519 et RSA au format PEM sont pris en charge. Collez la clé privée, lignes BEGIN/END comprises. Si votre clé ne fonctionne pas, générez-en une compatible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>Vous n’avez pas de serveur ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting : des serveurs VPN sans réglages compliqués</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>Comment lancer votre serveur VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>Où obtenir les données de connexion, instructions pas à pas pour acheter un VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>Toutes les données saisies resteront strictement confidentielles et ne seront ni partagées ni divulguées à Corvane ou à des tiers</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>Choisissez le type d’installation</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>Choisissez un protocole VPN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>Ignorer la configuration</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Cela prend généralement moins de 5 minutes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>Le serveur a déjà été ajouté à l’application</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane a détecté que votre serveur est actuellement occupé à installer d’autres logiciels. L’installation de Corvane sera suspendue jusqu’à ce que le serveur ait fini d’installer les autres logiciels</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>Annuler l’installation</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Saisissez une adresse e-mail valide pour le certificat TLS</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>Protocole réseau</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>Nom d’hôte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>Sera enregistré sous la forme %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>E-mail ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>Nécessite un enregistrement DNS A et les ports 443 (HTTPS) et 80 (ACME) libres et accessibles depuis Internet. Si l’un d’eux est occupé ou bloqué, le proxy ne fonctionnera pas. Les liens MTProxy Telegram classiques ne fonctionneront pas.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>Protocole VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>Choisissez celui qui est prioritaire pour vous. Vous pourrez installer ultérieurement d’autres protocoles et des services supplémentaires, comme un proxy DNS et SFTP.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>Pointez la caméra vers le code QR et maintenez-la quelques secondes. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>Commençons</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>Clé de connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>Une ligne commençant par vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>Réduire le contenu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>Activez l’obfuscation WireGuard. Utile si votre fournisseur bloque WireGuard.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>N’utilisez que des codes de connexion provenant de sources fiables. Les codes issus de sources publiques peuvent avoir été créés pour intercepter vos données.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>Date de création : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>Dernier handshake : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>Données reçues : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>Données envoyées : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>IP autorisées : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>Le champ ne peut pas être vide</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>Pour l’application VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>Enregistrer la configuration VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>Format natif OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>Enregistrer la configuration OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>Format natif WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>Enregistrer la configuration WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>Format natif CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>Enregistrer la configuration CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>Format natif XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>Enregistrer la configuration XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>Révoquer la configuration de l’utilisateur %1 ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>L’utilisateur ne pourra plus se connecter à votre serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>Fichier de paramètres de connexion à %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>Configuration révoquée</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>Partager l’accès VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>Partager l’accès VPN sans possibilité de gérer le serveur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>Format de connexion</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>Partager l’accès complet au serveur et au VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>Pour vos propres appareils, ou à partager avec des personnes de confiance qui géreront le serveur.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>Enregistrer la configuration VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>Fichiers de configuration (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>Copier la chaîne de configuration</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>Afficher les paramètres de connexion</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Pour lire le code QR dans l’application Corvane, appuyez sur + dans le menu principal → « Code QR »</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>Cette configuration est trop volumineuse pour un code QR. Partagez le fichier ou copiez plutôt les paramètres de connexion.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>Accès à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>Fichier de paramètres d’accès à %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>Accès complet au serveur et au VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>Nous vous recommandons de n’utiliser l’accès complet au serveur que pour vos propres appareils.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>Si vous partagez l’accès complet avec d’autres personnes, elles pourront supprimer et ajouter des protocoles et des services sur le serveur, ce qui perturbera le VPN pour tous les utilisateurs. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Voulez-vous oublier la clé enregistrée du serveur ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>La journalisation a été désactivée après 14 jours et les fichiers journaux ont été supprimés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>Paramètres restaurés depuis la sauvegarde</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>La journalisation est activée. Elle se désactive automatiquement après 14 jours et tous les fichiers journaux sont alors supprimés.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>Terminé. Installez la mise à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>Impossible de télécharger la mise à jour. Téléchargez-la manuellement depuis %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>Aucune note de version pour le moment</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>Améliorations</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>Mettre à jour l’application</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>Phrase secrète de la clé privée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Impossible de modifier les paramètres pendant une connexion active</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>Enregistrer les paramètres ?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>Seuls les paramètres de cet appareil seront modifiés</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>Code d’erreur : %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (version 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (version 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (version 1.5)</translation>
    </message>
    <message>
        <location filename="../core/containerutils.cpp" line="+18"/>
        <source>REALITY is an innovative protocol developed by the creators of XRay, designed specifically to combat high levels of internet censorship. REALITY identifies censorship systems during the TLS handshake, redirecting suspicious traffic seamlessly to legitimate websites like www.wikipedia.org while providing genuine TLS certificates. This allows VPN traffic to blend indistinguishably with regular web traffic without special configuration.
Unlike older protocols such as VMess, VLESS, and XTLS-Vision, REALITY incorporates an advanced built-in &quot;friend-or-foe&quot; detection mechanism, effectively protecting against DPI and other traffic analysis methods.

Features:
* Resistant to active probing and DPI detection
* No special configuration required to disguise traffic
* Highly effective in heavily censored regions
* Minimal battery consumption on devices
* Operates over TCP protocol</source>
        <translation>REALITY est un protocole innovant développé par les créateurs de XRay, conçu spécialement pour contrer les niveaux élevés de censure sur Internet. REALITY identifie les systèmes de censure lors du handshake TLS et redirige de façon transparente le trafic suspect vers des sites légitimes comme www.wikipedia.org, avec de véritables certificats TLS. Le trafic VPN se fond ainsi dans le trafic web ordinaire, sans configuration particulière.
Contrairement aux protocoles plus anciens comme VMess, VLESS et XTLS-Vision, REALITY intègre un mécanisme avancé de détection « ami ou ennemi » qui protège efficacement contre le DPI et les autres méthodes d’analyse du trafic.

Caractéristiques :
* Résiste au sondage actif et à la détection DPI
* Aucune configuration particulière pour camoufler le trafic
* Très efficace dans les régions fortement censurées
* Consommation de batterie minimale sur les appareils
* Fonctionne sur le protocole TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>Le protocole CorvaneWG sera installé. Il offre une connexion rapide et un fonctionnement stable, même dans les conditions réseau les plus difficiles.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>IPsec</source>
        <translation>IPsec</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+129"/>
        <source>Website in Tor network</source>
        <translation>Site web sur le réseau Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>Service de partage de fichiers SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>Serveur proxy SOCKS5</translation>
    </message>
    <message>
        <location line="-131"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>MTProxy (Telegram)</source>
        <translation>MTProxy (Telegram)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>Telemt (Telegram)</source>
        <translation>Telemt (Telegram)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>TProxy (Telegram WEB)</source>
        <translation>TProxy (Telegram WEB)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>CorvaneWG is a special protocol from Corvane based on WireGuard. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG est un protocole spécial de Corvane basé sur WireGuard. Il offre une connexion rapide et un fonctionnement stable, même dans les conditions réseau les plus difficiles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard : protocole VPN populaire, performant, rapide et peu gourmand en énergie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN est le protocole VPN le plus populaire, avec des options de configuration flexibles. Il utilise son propre protocole de sécurité avec SSL/TLS pour l’échange de clés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>Ce protocole n’est plus pris en charge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec : protocole moderne et stable, un peu plus rapide que les autres, qui rétablit la connexion après une perte de signal. Il est pris en charge nativement par les dernières versions d’Android et d’iOS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay avec REALITY fait passer le trafic VPN pour du trafic web et protège contre le sondage actif. Très difficile à détecter, il offre une vitesse élevée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>Déployez un site WordPress sur le réseau Tor en deux clics.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>Remplacez le serveur DNS actuel par le vôtre pour renforcer votre confidentialité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>Créez un coffre de fichiers sur votre serveur pour stocker et transférer des fichiers en toute sécurité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Serveur proxy MTProto pour Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Proxy MTProto pour Telegram (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Proxy WEB pour Telegram (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN est l’un des protocoles VPN les plus populaires et fiables. Il utilise le chiffrement SSL/TLS, prend en charge une grande variété d’appareils et de systèmes d’exploitation, et il est sans cesse amélioré par la communauté grâce à son code ouvert. Il offre un bon équilibre entre vitesse et sécurité, mais il est facilement reconnu par les systèmes DPI, ce qui le rend vulnérable au blocage.

Caractéristiques :
* Disponible sur toutes les plateformes VadevodIVE
* Consommation de batterie normale sur les appareils mobiles
* Personnalisation flexible selon les appareils et les systèmes
* Fonctionne sur les protocoles TCP et UDP</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>WireGuard is a modern, streamlined VPN protocol offering stable connectivity and excellent performance across all devices. It uses fixed encryption settings, delivering lower latency and higher data transfer speeds compared to OpenVPN. However, WireGuard is easily identifiable by DPI systems due to its distinctive packet signatures, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Low power consumption on mobile devices
* Minimal configuration required
* Easily detected by DPI systems (susceptible to blocking)
* Operates over UDP protocol</source>
        <translation>WireGuard est un protocole VPN moderne et épuré qui offre une connectivité stable et d’excellentes performances sur tous les appareils. Ses paramètres de chiffrement fixes lui assurent une latence plus faible et des débits plus élevés qu’OpenVPN. Cependant, WireGuard est facilement identifiable par les systèmes DPI en raison des signatures caractéristiques de ses paquets, ce qui le rend vulnérable au blocage.

Caractéristiques :
* Disponible sur toutes les plateformes VadevodIVE
* Faible consommation d’énergie sur les appareils mobiles
* Configuration minimale requise
* Facilement détecté par les systèmes DPI (vulnérable au blocage)
* Fonctionne sur le protocole UDP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CorvaneWG is a modern VPN protocol based on WireGuard, combining simplified architecture with high performance across all devices. It addresses WireGuard&apos;s main vulnerability (easy detection by DPI systems) through advanced obfuscation techniques, making VPN traffic indistinguishable from regular internet traffic.

CorvaneWG is an excellent choice for those seeking a fast, stealthy VPN connection.

Features:
* Available on all VadevodIVE platforms
* Low battery consumption on mobile devices
* Minimal settings required
* Undetectable by traffic analysis systems (DPI)
* Operates over UDP protocol</source>
        <translation>CorvaneWG est un protocole VPN moderne basé sur WireGuard, qui allie une architecture simplifiée à de hautes performances sur tous les appareils. Il corrige la principale faiblesse de WireGuard (sa détection facile par les systèmes DPI) grâce à des techniques d’obfuscation avancées qui rendent le trafic VPN impossible à distinguer du trafic Internet ordinaire.

CorvaneWG est un excellent choix pour qui recherche une connexion VPN rapide et discrète.

Caractéristiques :
* Disponible sur toutes les plateformes VadevodIVE
* Faible consommation de batterie sur les appareils mobiles
* Réglages minimaux requis
* Indétectable par les systèmes d’analyse du trafic (DPI)
* Fonctionne sur le protocole UDP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>IKEv2, combined with IPSec encryption, is a modern and reliable VPN protocol. It reconnects quickly when switching networks or devices, making it ideal for dynamic network environments. While it provides good security and speed, it&apos;s easily recognized by DPI systems and susceptible to blocking.

Features:
* Available in VadevodIVE only on Windows
* Low battery consumption on mobile devices
* Minimal configuration required
* Detectable by DPI analysis systems(easily blocked)
* Operates over UDP protocol(ports 500 and 4500)</source>
        <translation>IKEv2, associé au chiffrement IPSec, est un protocole VPN moderne et fiable. Il se reconnecte rapidement lors d’un changement de réseau ou d’appareil, ce qui le rend idéal pour les environnements réseau changeants. Bien qu’il offre une bonne sécurité et une bonne vitesse, il est facilement reconnu par les systèmes DPI et vulnérable au blocage.

Caractéristiques :
* Dans VadevodIVE, disponible uniquement sous Windows
* Faible consommation de batterie sur les appareils mobiles
* Configuration minimale requise
* Détectable par les systèmes d’analyse DPI (facilement bloqué)
* Fonctionne sur le protocole UDP (ports 500 et 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>Service DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>Après l’installation, Corvane créera un

 espace de stockage de fichiers sur votre serveur. Vous pourrez y accéder avec
 FileZilla ou d’autres clients SFTP, ou monter le disque sur votre appareil pour y accéder
 directement depuis votre appareil.

Vous trouverez des informations plus détaillées
 dans la section d’assistance, sous « Créer un stockage de fichiers SFTP ». </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Serveur proxy MTProto pour Telegram. Permet aux clients Telegram de se connecter via votre serveur avec le protocole MTProto. Prend en charge le mode FakeTLS pour contourner les blocages par DPI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Proxy MTProto pour Telegram basé sur Telemt (Rust). Prend en charge les modes sécurisé et TLS fronting, avec masquage facultatif du trafic.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Proxy WEB pour Telegram. Les clients se connectent en HTTPS à un nom d’hôte ; le serveur relaie le trafic vers le MTProxy officiel. Nécessite un domaine, les ports 80 et 443 et une application Telegram compatible WEB.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>Fonction non implémentée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>Le service d’arrière-plan n’est pas actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>Le protocole sélectionné n’est pas pris en charge sur cette plateforme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>Le paramètre n’a pas pu être enregistré ; il reste tel qu’il était.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>Échec de la vérification du serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>Le port du serveur est déjà utilisé. Vérifiez les autres logiciels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>Erreur du serveur : conteneur Docker manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>Erreur du serveur : échec de Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>Installation annulée par l’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>L’utilisateur n’est pas membre du groupe sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>Erreur du serveur : erreur du gestionnaire de paquets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>Le paquet sudo n’est pas préinstallé sur le serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>Le répertoire personnel de l’utilisateur sur le serveur est inaccessible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>Action non autorisée dans sudoers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>Le mot de passe de l’utilisateur est requis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Erreur Docker : runc ne fonctionne pas avec cgroups v2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>Erreur du serveur : le point de montage cgroup n’existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Erreur Docker : la limite de téléchargements (pull rate limit) est atteinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>Erreur du serveur : le noyau Linux est trop ancien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>Erreur du serveur : configuration du serveur XRay non valide ou illisible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>Erreur du serveur : le serveur XRay n’a aucun client VLESS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>Erreur du serveur : impossible de lire les clés Reality de XRay sur le serveur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>Erreur du serveur : l’environnement de conteneurs proposé par défaut pour ce serveur n’est pas pris en charge.
 Installez Docker Engine manuellement sur le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>Erreur de l’environnement de conteneurs : le service de l’environnement de conteneurs n’est pas actif.
 Vérifiez-le sur le serveur ou patientez environ une minute, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>Erreur du serveur : impossible de conserver les clés XRay stockées sur le serveur. Les paramètres n’ont pas été modifiés et les configurations existantes fonctionnent toujours. Vérifiez que le serveur est joignable, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>Erreur du serveur : impossible de créer un certificat TLS sur le serveur XRay. Les paramètres précédents sont conservés. Réessayez ou utilisez Reality.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>Erreur du serveur : XRay a refusé la nouvelle configuration. Rien n’a été modifié ; le serveur fonctionne toujours avec les paramètres précédents.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>Erreur du serveur : XRay n’a pas démarré avec la nouvelle configuration. Les paramètres précédents ont été restaurés et le serveur fonctionne de nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>Erreur du serveur : XRay n’accepte pas les connexions et la configuration précédente n’a pas pu être restaurée. Le serveur nécessite une intervention : vérifiez-le via SSH ou réinstallez le protocole.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>Erreur du serveur : impossible de supprimer l’ancien volume de données. Une installation par-dessus réutiliserait les anciennes clés, et les configurations que vous pensiez révoquer continueraient de fonctionner. Vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>Erreur du serveur : XRay n’a pas pu générer ses clés sur le serveur. Vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>L’ancien conteneur XRay ne démarre pas : ses clés ne peuvent donc pas être conservées. Appliquer ces paramètres le recréera avec de nouvelles clés et toutes les configurations existantes cesseront de fonctionner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>Paramètres non envoyés : le port doit être un nombre compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>Paramètres non envoyés : le sous-réseau des adresses VPN doit être une adresse IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>Paramètres non envoyés : le nom d’hôte ou de domaine ne peut contenir que des lettres, des chiffres, des tirets et des points</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>Paramètres non envoyés : l’hôte public doit être un nom d’hôte ou une adresse IP joignable par les autres appareils</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>Paramètres non envoyés : un paramètre de paquet parasite ou d’en-tête magique doit être un nombre ou une plage, par exemple 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>Paramètres non envoyés : l’adresse e-mail n’est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>Erreur du serveur : le service VPN en cours d’exécution n’a pas accepté la modification. Rien n’a été émis ; vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Erreur du serveur : certains conteneurs n’ont pas pu être supprimés. La liste de l’application n’a pas été modifiée ; vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Erreur du serveur : le conteneur n’a pas pu être supprimé. La liste de l’application n’a pas été modifiée ; vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>Erreur du serveur : le serveur n’a pas accepté la commande de redémarrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>Erreur du serveur : le service n’a pas pu être démarré ou arrêté. Son état dans l’application n’a pas été modifié.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>Erreur du serveur : le conteneur ne reste pas en cours d’exécution (il s’est arrêté ou redémarre sans cesse). Vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>Erreur du serveur : un fichier envoyé au serveur n’est pas arrivé en entier (le disque du serveur est-il plein ou en lecture seule ?). Rien n’a été rechargé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>Erreur du serveur : le service VPN n’a pas pu être redémarré après la modification. Vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>Erreur du serveur : le certificat client n’a pas pu être créé sur le serveur. Rien n’a été émis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>Erreur du serveur : l’environnement d’exécution de conteneurs de Docker a refusé de démarrer le conteneur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>Erreur du serveur : il ne reste plus d’espace sur le disque du serveur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>Erreur du serveur : le certificat du serveur ou la liste de révocation n’a pas pu être renouvelé. Les clients seront refusés dès son expiration ; vérifiez le serveur, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>Erreur du serveur : le service n’a pas démarré dans son conteneur. Les paramètres en cours d’application n’ont pas été conservés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>Erreur du serveur : l’étape d’installation « réseau interne » a échoué : le conteneur n’a pas pu rejoindre le réseau du programme sur le serveur. Le conteneur inachevé a été supprimé ; vérifiez Docker sur le serveur et installez à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>Erreur du serveur : l’étape d’installation « périphérique de tunnel » a échoué : le périphérique de tunnel du conteneur n’a pas pu être créé. Le conteneur inachevé a été supprimé ; installez à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>Erreur du serveur : l’étape d’installation « autorité de certification » a échoué : l’autorité et les clés du serveur n’ont pas pu être créées. Le conteneur inachevé a été supprimé ; installez à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>Erreur du serveur : l’étape d’installation « configuration » a échoué : les fichiers du service n’ont pas été écrits dans le conteneur. Le conteneur inachevé a été supprimé ; installez à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>Avertissement du serveur : l’autorité de certification du serveur arrive à expiration et ne peut pas être renouvelée. Réinstallez le protocole sur le serveur avant cette date ; les clients seront refusés ensuite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>Requête SSH refusée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>Requête SSH interrompue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>Erreur interne SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>Clé privée ou phrase secrète non valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>Le format de clé privée sélectionné n’est pas pris en charge ; utilisez des clés OpenSSH ED25519 ou PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>Délai de connexion au serveur dépassé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>Connexion refusée : rien ne répond sur le port SSH du serveur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>Hôte injoignable : aucune route réseau ne mène au serveur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>Nom d’hôte introuvable : vérifiez l’adresse du serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>L’identité du serveur a changé depuis la dernière connexion. Si le serveur n’a pas été réinstallé, quelqu’un intercepte peut-être la connexion.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>Erreur SCP : échec générique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>Configuration OpenVPN manquante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>Erreur du serveur de gestion OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>Exécutable OpenVPN manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Erreur du service d’assistance Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>Le service de tunnel n’a pas répondu : vérifiez qu’il est installé et en cours d’exécution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>La connexion n’a pas été établie à temps : le serveur VPN n’a pas répondu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>Le service d’arrière-plan s’est arrêté ; la connexion a donc pris fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>Le nom du serveur n’a pas pu être résolu : vérifiez la connexion réseau et l’adresse du serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>Le service de tunnel n’a pas pu établir le tunnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>Le service d’arrière-plan n’a pas pu lancer le programme VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>Le KillSwitch est activé mais les adresses du tunnel n’ont pas pu être obtenues : la connexion a été interrompue plutôt que laissée sans protection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>Le KillSwitch est activé mais le service d’arrière-plan n’a pas pu l’armer : la connexion a été interrompue plutôt que laissée sans protection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>Le service d’arrière-plan n’a pas répondu à temps ; la connexion a donc pris fin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>Le processus du tunnel n’a pas répondu à temps ; la connexion a donc pris fin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN s’est arrêté ; la connexion a donc pris fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>Le service de tunnel a mis fin à la connexion avant qu’elle soit établie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Connexion impossible : une autre connexion VPN est active</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN s’est arrêté sur une erreur fatale ; le journal contient son message</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>Impossible de configurer l’adaptateur réseau TAP d’OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>Erreur du pool d’adresses VPN : aucune adresse disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>Échec d’OpenSSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Le moteur Xray n’a pas démarré ou s’est arrêté de manière inattendue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>L’assistant du périphérique de tunnel (tun2socks) s’est arrêté de manière inattendue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>La configuration ne contient ni conteneur ni identifiants pour se connecter au serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>Impossible d’ouvrir le fichier de configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>Aucun protocole VPN installé.
 Installez d’abord un conteneur VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>Les sauvegardes ne peuvent pas être importées ici. Utilisez plutôt « Restaurer une sauvegarde ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>La sauvegarde est endommagée ou son format n’est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Cet ancien format d’abonnement Corvane n’est plus pris en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>Ce protocole n’est plus pris en charge. Choisissez un autre protocole ou supprimez ce conteneur dans les paramètres du serveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>Cette configuration a été créée dans une version plus récente de l’application et n’est pas entièrement prise en charge. Mettez à jour l’application</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>La configuration dépasse 1 Mio et n’a pas été importée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>La sauvegarde est trop volumineuse pour être restaurée : elle peut contenir au plus 10 000 serveurs et 64 Mio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>Certaines configurations de la sauvegarde n’ont pas été restaurées, car elles nécessitent une version plus récente de l’application</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>Ce profil OpenVPN ne peut pas être utilisé : il contient une ligne que cette application n’exécute pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>Un fichier désigné par ce profil OpenVPN ne peut pas être utilisé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>Ce profil OpenVPN désigne un fichier de cet ordinateur, qui n’est plus lu lors de la connexion. Importez de nouveau le profil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>La configuration nécessite un paramètre que ce programme ne prend pas en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>Un lien doit commencer par son schéma en minuscules, comme vless://, sans rien avant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>L’adresse du serveur n’est ni une adresse IP ni un nom d’hôte : importez à nouveau le serveur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>Il s’agit d’un fichier de paramètres XRay, pas d’une configuration de connexion. Importez-le sur la page Configurations XRay avec « Importer des paramètres ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>Erreur de connexion VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>Erreur lors de la récupération de la configuration depuis l’API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>Cette configuration a déjà été ajoutée à l’application</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>Le serveur a renvoyé une configuration vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>Délai de réponse du serveur dépassé pour la requête API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>Une erreur SSL s’est produite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>Clé publique CGW manquante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>Impossible de déchiffrer le contenu de la réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>Liste des services disponibles manquante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>La limite de configurations autorisées par abonnement est dépassée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>Mettez à jour l’application pour utiliser cette fonctionnalité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>Votre abonnement Corvane Premium a expiré.
 Consultez vos e-mails pour les instructions de renouvellement.
 Si vous n’avez pas reçu d’e-mail, contactez notre assistance.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>Impossible de traiter l’achat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>Aucun abonnement actif trouvé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>Aucun abonnement acheté trouvé. Achetez d’abord un abonnement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>Cette adresse e-mail a déjà été utilisée pour activer un essai</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>Une vérification CAPTCHA est requise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA incorrect. Réessayez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA actualisé. Réessayez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>Trop de requêtes. Réessayez plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>Aucun achat à restaurer. Si vous avez un abonnement actif, vérifiez que vous êtes connecté avec le compte utilisé pour l’achat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>Votre paiement est en attente de confirmation. Finalisez le paiement, puis restaurez votre abonnement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>Cette version n’est pas reliée à un service hébergé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>Erreur QFile : impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>Erreur QFile : une erreur s’est produite lors de la lecture du fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>Erreur QFile : impossible d’accéder au fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>Erreur QFile : une erreur non spécifiée s’est produite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>Erreur QFile : une erreur fatale s’est produite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>Erreur QFile : l’opération a été interrompue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>Transaction annulée par l’utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>Erreur de facturation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Erreur interne de Google Play ; réessayez plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>La facturation est indisponible ; réessayez plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>Vous possédez déjà cet abonnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>L’abonnement demandé n’est pas disponible à l’achat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>Une erreur réseau s’est produite pendant l’opération ; vérifiez la connexion Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>Service SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>L’URI SS est trop courte</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>Le plugin ss %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 sur Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>le transport %1 sur Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>Séparateur deux-points introuvable entre la méthode et le mot de passe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>Séparateur @ introuvable entre le mot de passe et le nom d’hôte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>Séparateur deux-points introuvable entre le nom d’hôte et le port</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>Le lien n’indique aucune adresse de serveur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>Le lien n’indique pas de méthode ou de mot de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>le chiffrement %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>Lien ssd non valide : il doit commencer par ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>Lien ssd non valide : échec de l’analyse base64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>Lien ssd non valide : échec de l’analyse JSON</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>Lien ssd non valide : JSON : le champ %1 doit exister</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>Lien ssd non valide : JSON : le champ %1 doit être de type « string »</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>Lien ssd non valide : JSON : le champ %1 doit être un numéro de port valide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>Lien ssd non valide : le chiffrement rc4-md5 n’est pas pris en charge par v2ray-core</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>Lien ssd non valide : JSON : méthode ou mot de passe manquant</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>Lien ssd non valide : JSON : le champ %1 doit être un tableau</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>Serveur ssd non valide ignoré : le serveur doit être un objet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>Serveur ssd non valide ignoré : champ obligatoire %1 manquant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>Serveur ssd non valide ignoré : le champ %1 doit être de type « string »</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>Le serveur %1 de l’abonnement a été ignoré : %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>son mot de passe n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>pas d’adresse ou pas de port.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>La chaîne VMess doit commencer par « vmess:// »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>La chaîne VMess doit être une chaîne base64 valide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>Le JSON ne doit pas être vide</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>« add » n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>« id » n’existe pas.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>La sécurité %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>L’URL vmess:// n’est pas valide</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>Protocole streamSettings non valide : </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Client Hello chiffré (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>Le lien n’indique aucun mot de passe</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>Le transport %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>la sécurité %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>un en-tête de camouflage sur TCP brut (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>Le lien n’indique aucune clé publique REALITY (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>Clé enregistrée : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>Clé actuelle du serveur : %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>les données sont vides</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>les données sont trop imbriquées ou trop volumineuses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>les données s’arrêtent avant d’être complètes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>texte inattendu près de la position %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>Réinstallez avant le %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>Les clients seront refusés à partir du %1.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 n’a pas démarré dans son conteneur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>Ses dernières lignes de journal :</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>Disponible avec Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>La liste enregistrée des serveurs DNS autorisés n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>Un serveur DNS enregistré n’a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>Un mode de routage enregistré n’a pas pu être lu ; tout le trafic passe par le VPN jusqu’au choix d’un mode.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>La liste enregistrée des actualités lues n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>Les configurations XRay enregistrées n’ont pas pu être lues.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>Une liste de sites enregistrée n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>Une liste d’applications enregistrée n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>Les emplacements favoris enregistrés n’ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>impossible d’écrire dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>impossible d’écrire dans le fichier (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>Le fichier de paramètres n’a pas pu être lu en entier.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 Une copie dans son état d’origine est conservée dans %2 ; le programme continue avec ce qu’il a pu lire.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>Certains paramètres n’ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>le fichier n’a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 Une copie n’a pas pu en être conservée ; le programme continue avec ce qu’il a pu lire et ne modifie rien de ce qu’il n’a pas pu lire.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>Les modifications des paramètres ne peuvent pas être enregistrées dans %1 : %2. Elles seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>c’est un lien symbolique, et le programme n’écrit pas à travers un tel lien</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>La liste des serveurs enregistrée n’a pas pu être lue en entier.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>Choisir la langue</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>l’adresse du serveur est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>une adresse IPv6 ne peut indiquer après « % » qu’un simple nom ou numéro d’interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ce n’est ni une adresse IP écrite en entier ni un nom d’hôte fait de lettres, chiffres, tirets et points</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>Abonnement expiré. Renouvelez-le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>L’abonnement expire bientôt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>Impossible de changer de serveur pendant l’établissement d’une connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>Impossible de changer de serveur pendant une connexion active</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>Les anciennes configurations API v1 ne sont plus prises en charge. Supprimez ce serveur pour continuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>Utilisez l’action de suppression pour effacer cette ancienne configuration.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>Saisissez une adresse IPv4 ou IPv6, par exemple 1.1.1.1 ou 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>Tous les paramètres ont été réinitialisés à leurs valeurs par défaut</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>Impossible d’enregistrer le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>Par région</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>Par ordre alphabétique</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>L’abonnement %1 a expiré</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>Renouvelez pour continuer à utiliser le VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>Renouveler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>Cette adresse e-mail a déjà été utilisée pour activer un essai. Le service vous plaît ? Passez à Premium</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>Configuration API supprimée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Le serveur « %1 » a été supprimé</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 a été installé avec succès.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>Configuration API rechargée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>Le pays de connexion a bien été changé pour %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Saisissez les chiffres de l’image pour continuer</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>En continuant, vous acceptez les &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Conditions d’utilisation&lt;/a&gt; et la &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Politique de confidentialité&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>Saisissez une valeur valide</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>Le champ ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>Si la mise à jour ne s’installe pas, écrivez-nous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>Nous vous répondrons dans le chat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>E-mail de l’assistance</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>Télécharger la mise à jour manuellement</translation>
    </message>
</context>
<context>
    <name>VpnConnection</name>
    <message>
        <location filename="../vpn/vpnconnection.cpp" line="+109"/>
        <source>Mbps</source>
        <translation>Mbit/s</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <location filename="../vpn/vpnprotocol.cpp" line="+91"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter. Vous devrez partager à nouveau la connexion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>La configuration du serveur sera mise à jour. Tous les utilisateurs avec qui vous avez partagé une connexion ne pourront plus s’y connecter. Vous devrez partager à nouveau la connexion.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>La configuration du serveur sera mise à jour. Si XRay est obsolète sur le serveur, le conteneur sera recréé avec la version actuelle ; les connexions déjà partagées continueront de fonctionner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>Le serveur ne sera pas modifié maintenant. Les nouveaux paramètres s’appliqueront à votre prochaine connexion.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI : saisissez une adresse IP ou un nom de domaine valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>Hôte : saisissez une adresse IP ou un nom de domaine valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux : indiquez maxConcurrency ou maxConnections, pas les deux</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>Format JSON non valide</translation>
    </message>
</context>
<context>
    <name>XrayLabels</name>
    <message>
        <location filename="../app/ui/qml/Components/XrayLabels.qml" line="+19"/>
        <source>RAW (TCP)</source>
        <translation>RAW (TCP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XHTTP</source>
        <translation>XHTTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reality</source>
        <translation>Reality</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>Enregistrer les paramètres ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Impossible de modifier les paramètres pendant une connexion active</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>Le lien utilise %1, que ce programme ne prend pas en charge.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>Le paramètre « %1 » du lien a été ignoré.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>L’adresse IPv6 du lien n’a pas de crochet fermant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>L’adresse du lien est suivie d’autre chose qu’un port.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>Le port du lien n’est pas un nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>Le lien VLESS doit commencer par vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>Les paramètres XHTTP du lien (extra) ne sont pas un objet JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>le paramètre XHTTP « %1 »</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>Le paramètre XHTTP « %1 » du lien a une valeur du mauvais type.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>hôte vide</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>Le lien n’est pas une adresse bien formée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>port manquant</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>un en-tête de camouflage sur TCP brut (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>Le transport %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>La sécurité %1 n’est pas prise en charge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>Le lien n’indique aucune clé publique REALITY (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid manquant</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>Saisissez l’adresse sans port : le port a son propre champ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>Une adresse IPv4 se compose de quatre nombres de 0 à 255 sans zéros initiaux</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>Les autres appareils ne peuvent pas joindre une adresse de bouclage, non spécifiée, lien-local ou multicast</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>Saisissez une adresse IPv6 sans nom d’interface</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>Ce n’est pas une adresse IPv6 valide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Le port doit être compris entre 1 et 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>Le port doit être compris entre 1 et 65535, écrit sans zéros initiaux</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU doit être comprise entre 576 et 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>La MTU doit être comprise entre 576 et 65535, écrite sans zéros initiaux</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>Saisissez un nom d’hôte</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>Un nom d’hôte ne peut pas contenir d’espaces</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>Un nom d’hôte compte au plus 253 caractères</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>Ce nom ne peut pas être converti en nom d’hôte ASCII</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>Chaque partie d’un nom d’hôte compte de 1 à 63 lettres, chiffres ou tirets, et ne commence ni ne finit par un tiret</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>Saisissez un nom d’hôte complet, par exemple vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>Un certificat nécessite un nom d’hôte, pas une adresse IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>Saisissez un nom d’hôte ou une adresse IP</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>Ce format d’abonnement n’est plus pris en charge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Cet ancien type d’abonnement Corvane ne permet plus de se connecter dans cette version de l’application.
Supprimez le serveur de l’application pour continuer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Impossible de supprimer le serveur pendant une connexion active</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>Le fichier %1 désigné par le profil ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>Les fichiers désignés par le profil ne peuvent pas être lus : %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>Le profil désigne le fichier %1 par un chemin relatif : ouvrez le profil depuis son dossier</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>Le fichier %1 désigné par le profil se trouve hors du dossier du profil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>Le fichier %1 désigné par le profil est atteint par le lien symbolique %2, qu’un autre compte a pu créer ou modifier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>Le fichier %1 désigné par le profil est atteint par un lien symbolique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>Le fichier %1 désigné par le profil appartient à un autre compte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>Le fichier %1 désigné par le profil n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>Le fichier %1 désigné par le profil n’est ni un fichier de clé ni un fichier d’identifiants</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>Le profil indique le fichier d’identifiants du proxy %1 dans un bloc &lt;connection&gt;, où OpenVPN ne peut pas les intégrer</translation>
    </message>
</context>
</TS>
