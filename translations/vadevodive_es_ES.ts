<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>La dirección no parece una dirección IP válida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>Servidor DNS añadido: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>El servidor DNS ya existe: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>Servidor DNS eliminado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>No se pudieron analizar los datos JSON del archivo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>Los datos JSON del archivo no son una matriz: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>Importación completada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>No se puede guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;No disponible en tu región. Si tienes una VPN activada, desactívala, vuelve a la pantalla anterior e inténtalo de nuevo.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>Aplicación añadida: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>La aplicación ya se ha añadido</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>Se han añadido las aplicaciones seleccionadas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>Aplicación eliminada: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Introduce los dígitos de la imagen para continuar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>Dígitos de la imagen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>Conexión en cascada</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>El punto de acceso y el puerto en cascada son la dirección y el puerto del servidor de entrada que reenvía el tráfico a este servidor. Las nuevas configuraciones de cliente se conectarán a ellos en lugar de a la dirección y el puerto de este servidor. Las configuraciones existentes no cambian</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>Punto de acceso en cascada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>Se guardará como %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>Puerto en cascada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>No se puede desconectar mientras se prepara la configuración</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>No se encontró nada en «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>No se encontró nada. Revisa la ortografía o cambia la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>Aún no hay ubicaciones disponibles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>América</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>Europa del Norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>Europa Occidental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>Europa Central y del Este</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>Europa del Sur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>Asia Occidental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>Asia Central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>Asia del Sur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>Asia Oriental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>Sudeste Asiático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>América del Norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>América Central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>Caribe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>América del Sur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>África del Norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>África Occidental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>África Central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>África Oriental</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>África Austral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>Australia y Nueva Zelanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>Melanesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>Polinesia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>Países nórdicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>Países bálticos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>Reino Unido e Irlanda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>Europa del Suroeste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>Europa del Sureste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>Cáucaso y Turquía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>Península arábiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>Levante y Mesopotamia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>Antillas Mayores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>Antillas Menores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>Bahamas y Caribe meridional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>Sahel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>Golfo de Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>África Occidental atlántica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>África Oriental (continental)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>Sudeste de África</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>Islas del océano Índico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>Listas de permitidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Creadas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>Para redes con listas de permitidos</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>País o región</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>Introduce un número o un rango, como 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>¿Es este tu servidor?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>El servidor se identifica con una clave %1, de huella digital
%2
Compárala con la que muestra el servidor. Continúa solo si coinciden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>El servidor se identifica con su clave %1, de huella digital
%2
Compárala con la que muestra el servidor (ssh-keygen -l -f %3). Continúa solo si coinciden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>Confiar y continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>La cadena de configuración omite los ajustes de mKCP %1: quien la importe usará los valores predeterminados del motor para ellos.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>No se puede cambiar el protocolo mientras se establece una conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>No se puede cambiar el protocolo con una conexión activa</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>Mostrar servidores</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 está obsoleto y ya no es compatible. Para seguir usándolo, instala desde cero el contenedor CorvaneWG 3.1.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>Protocolo VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>Elige un protocolo instalado o añade uno nuevo</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>Túnel dividido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>Permite acceder a algunos sitios o aplicaciones a través de la VPN y a otros sin ella</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>Túnel dividido en el servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>Activado 
No se puede desactivar para el servidor actual</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>Túnel dividido por sitios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>El texto tiene espacios antes del esquema del enlace %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>El esquema del enlace debe escribirse %1, en minúsculas.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>El ajuste %1 del archivo no es compatible y se ha omitido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>El archivo contiene %1 secciones [Peer], pero el programa admite un solo peer por conexión. Importa cada peer como una conexión independiente.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>La línea %1 (Endpoint) no es un host con un puerto opcional.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>El archivo no tiene Endpoint.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>Al archivo le falta PrivateKey, Address o PublicKey.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>El valor no es texto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>El valor no es una clave de 32 bytes en base64 estándar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>El valor no es una lista de direcciones con prefijos opcionales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>El valor no es ni un nombre de host ni una dirección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>El valor no es un número de puerto entre 1 y 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>El valor no es un número entre 576 y 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>El valor no es un número ni un rango entre 0 y 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>El valor no es una lista.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>El valor contiene %1 rangos, más de los %2 que admite una conexión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>El valor contiene una entrada que no es texto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>El valor contiene una entrada que no es un rango de direcciones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>El valor no tiene el formato de su parámetro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>Falta el valor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>El valor no es válido.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>La línea contiene un carácter de control, una marca de orden de bytes o un carácter fuera de ASCII.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>La línea supera los 253 bytes que OpenVPN lee como una sola línea.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN podría leer la línea de otro modo: revisa sus comillas, barras invertidas y etiquetas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>La línea abre un bloque que no se permite aquí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>Un bloque no termina o termina dentro de otro bloque.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>El contenido de %1 no es la clave, el certificado o las credenciales que debería ser.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>La directiva %1 tiene un número de argumentos que OpenVPN no admite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>La directiva %1 indica un transporte que no es de cliente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>La directiva %1 tiene un valor que el programa no admite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>La directiva %1 indica un archivo: vuelve a importar el perfil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>No se puede leer el archivo que indica la directiva %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>Línea %1 del perfil de OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>La conexión rechaza este documento Xray: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>El elemento %1 del documento se omite al conectar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>El outbound %1 del documento transporta tráfico y la conexión no admite su protocolo o transporte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>El outbound %1 del documento se omite al conectar.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>El perfil usa una clave estática (secret) en lugar de TLS, que este programa no admite.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>El perfil no indica ninguna forma de autenticar al cliente: usa cert y key, pkcs12 o auth-user-pass.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>Se rechaza la dirección del servidor en %1: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>El servidor %1 de la suscripción no se importó: solo se importa su primer servidor.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (línea %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>Conexión, %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>Línea %1: WireGuard no conoce la sección [%2].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>La línea %1 (%2) está antes de cualquier sección.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>La línea %1 (%2) va en la sección [%3], no en [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>El archivo no tiene sección [Peer]: no indica ningún servidor al que conectarse.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>Línea %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>El dominio de búsqueda DNS %1 no es compatible y se ha omitido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>Solo se admiten dos servidores DNS: se ha omitido %1.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>el host del enlace</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>Esta configuración contiene un ajuste de OpenVPN. Las configuraciones de OpenVPN pueden incluir scripts maliciosos, así que añádela solo si confías plenamente en su proveedor. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;En la configuración importada se encontraron líneas potencialmente peligrosas:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>clave privada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>nombre de usuario y contraseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>nombre de usuario y contraseña del proxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>clave TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>lista de revocación de certificados, que se vuelve a leer en cada conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>certificado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;El perfil incorpora a la configuración estos archivos de este ordenador:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;Estas líneas del perfil se omiten al conectar: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>Se restauraron los ajustes anteriores en el servidor; los ajustes guardados no cambiaron.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>No se pudieron restaurar los ajustes anteriores en el servidor (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>La dirección IP del servidor tiene más de un separador de puerto &quot;:&quot;. Escribe una dirección IPv6 con puerto como [dirección]:puerto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>La dirección IP del servidor entre corchetes debe ser una dirección IPv6, escrita como [dirección] o [dirección]:puerto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>La dirección IP del servidor no es ni una dirección IP completa ni un nombre de host de letras, dígitos, guiones y puntos</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>Se encontró %1 en el servidor, pero no se añadió: %2 Elimínalo en la página del servidor o vuelve a instalarlo.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 se ha instalado correctamente. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 ya está instalado en el servidor. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
Se han añadido los contenedores que ya estaban instalados en el servidor</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
Se encontraron contenedores ya instalados en el servidor. Todos se han añadido a la aplicación</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>Servidor añadido correctamente</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>Se ha reiniciado el servidor «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>Se han actualizado los paquetes del servidor «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>Se han eliminado todos los contenedores del servidor «%1»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Se ha eliminado el servidor «%1»</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>Se ha olvidado la clave guardada de «%1». Se guardará la clave que muestre el servidor en la próxima conexión.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>Ajustes actualizados correctamente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>Se ha borrado el perfil en caché de %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 se ha eliminado del servidor «%2»</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>No se pudieron analizar los datos JSON: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>Los datos JSON no son una matriz</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>Los sitios IPv6 solo se enrutan a través de túneles basados en WireGuard: los túneles OpenVPN y Xray bloquean IPv6, así que a través de ellos no se puede acceder a estos sitios.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>Sitio añadido: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>Sitio eliminado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>¡Lista de sitios borrada!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>Importación completada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>No se puede guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>Disponible en Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>No se pudo iniciar el proxy por un error interno. Prueba a reiniciar la aplicación</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>No se pudo iniciar el proxy local. Comprueba si el puerto está libre</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>El proxy local se ha detenido porque se activó la VPN</translation>
    </message>
</context>
<context>
    <name>LogsUiController</name>
    <message>
        <location filename="../app/ui/logsuicontroller.cpp" line="+86"/>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>MinMaxRowType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/MinMaxRowType.qml" line="+71"/>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>Notificación de VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>Red no segura detectada: </translation>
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
        <translation>VPN conectada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN desconectada</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>directiva %1, línea %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>Eliminando servicios de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Normalmente tarda menos de 5 minutos</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>Punto de acceso de la pasarela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>Almacenes de proxy de la pasarela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>Clave pública de la pasarela</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>Entorno de pasarela de desarrollo</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>No se puede cambiar el protocolo mientras se establece una conexión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>No se puede cambiar el protocolo con una conexión activa</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>Registro activado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>Pasarela de desarrollo activada</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>Túnel dividido activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>Túnel dividido desactivado</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc: número de paquetes basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin: tamaño mínimo de paquete basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax: tamaño máximo de paquete basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1: primer paquete basura especial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2: segundo paquete basura especial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3: tercer paquete basura especial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4: cuarto paquete basura especial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5: quinto paquete basura especial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition: relleno adicional del contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime: tiempo hasta renovar la clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout: tiempo límite de renovación de clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime: tiempo hasta el rechazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout: tiempo límite de keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts: máx. intentos de handshake</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1: tamaño de basura del paquete de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2: tamaño de basura del paquete de respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3: tamaño de basura del paquete Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4: tamaño de basura del paquete de transporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1: encabezado mágico del paquete de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2: encabezado mágico del paquete de respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3: encabezado mágico del paquete Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4: encabezado mágico del paquete de transporte</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>Ajustes de CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU debe estar entre 576 y 65535</translation>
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
        <translation>Ajustes del servidor</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc: número de paquetes basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin: tamaño mínimo de paquete basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax: tamaño máximo de paquete basura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1: tamaño de basura del paquete de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2: tamaño de basura del paquete de respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3: tamaño de basura del paquete Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4: tamaño de basura del paquete de transporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1: encabezado mágico del paquete de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2: encabezado mágico del paquete de respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3: encabezado mágico del paquete Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4: encabezado mágico del paquete de transporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1: basura especial 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2: basura especial 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3: basura especial 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4: basura especial 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5: basura especial 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition: relleno adicional del contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime: tiempo hasta renovar la clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout: tiempo límite de renovación de clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime: tiempo hasta el rechazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout: tiempo límite de keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts: máx. intentos de handshake</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>Los valores de los campos H1-H4 deben ser únicos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>El valor de S1 + tamaño del mensaje de inicio (148) no debe ser igual a S2 + tamaño del mensaje de respuesta (92) + S3 + tamaño de Cookie Reply (64) + S4 + tamaño del paquete de transporte (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>Ajustes de CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>Subred de direcciones VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>Ajustes de OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Subred de direcciones VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>Protocolo de red</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>Negociar cifrado automáticamente</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>Algoritmo hash</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>Autenticación TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>Bloquear solicitudes DNS fuera de la VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>Comandos adicionales de configuración del cliente</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>Comandos adicionales de configuración del servidor</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>¿Eliminar %1 del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>No se puede eliminar el contenedor activo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>Ajustes de %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>Mostrar opciones de conexión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>Opciones de conexión de %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>Ajustes de WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU debe estar entre 576 y 65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>Ajustes del servidor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>Ajustes de WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Subred de direcciones VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Modo Flow</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>Para aplicaciones que requieren QUIC. Los navegadores pueden dejar de cargar páginas.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision solo está disponible con el transporte RAW (TCP) y la seguridad TLS o Reality.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Ninguna</translation>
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
        <translation>REALITY no es compatible con el transporte mKCP. Usa Ninguna o TLS.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>Huella digital</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>Nombre del servidor (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Introduce una dirección IP o un nombre de dominio válidos</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>¿Volver a crear XRay con claves nuevas?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>Ajustes de XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>Más sobre los ajustes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Modo Flow</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>¿Restablecer los ajustes?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>Se restaurarán los valores predeterminados de todos los ajustes de XRay.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>Se han restablecido los ajustes predeterminados. Pulsa Guardar para aplicarlos en el servidor.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>Guardar configuración de XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>Abrir configuración de XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>Configuración importada correctamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>No se pudo importar la configuración</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>Configuraciones de XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>Crear configuración a partir de los ajustes actuales</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>En formato JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>Aún no hay configuraciones guardadas.
Crea una a partir de los ajustes actuales.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>Aplicar configuración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>Eliminar configuración</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>¿Eliminar la configuración?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>Transporte</translation>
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
        <translation>Usuarios avanzados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>Ajustes de mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>Intervalo de tiempo de transmisión (ms). Rango válido: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Capacidad de subida (MB/s). Máximo: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Capacidad de bajada (MB/s). Máximo: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>Tamaño máximo de paquete en bytes. Rango: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>Multiplicador de la ventana de congestión. Mínimo: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>Ventana de envío en bytes. No debe ser menor que mtu. Déjalo vacío para que decida Xray.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>Perfil HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Introduce una dirección IP o un nombre de dominio válidos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>Desactivar encabezado gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>Desactivar encabezado SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>Sesión y secuencia</translation>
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
        <translation>Dónde se transportan los datos subidos en la solicitud</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>Modelado del tráfico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>Tamaño de fragmento de subida en bytes. Máximo: 2147483647. 0 = desactivado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>Máx. de POST en búfer. Rango: 0–2147483647.</translation>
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
        <translation>Relleno y multiplexación</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Rango</translation>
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
        <translation>Predeterminado</translation>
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
        <translation>Indica maxConcurrency o maxConnections, no ambos</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>Período de keep-alive de HTTP. Número entero, puede ser negativo.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>En tu servidor hay instalado un servicio DNS al que solo se puede acceder a través de la VPN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>La dirección DNS es la misma que la de tu servidor. Puedes configurar el DNS en los ajustes, en la pestaña Conexión.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>¿Eliminar %1 del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>No se puede eliminar CorvaneDNS de un servidor en uso</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Ajustes bloqueados: se agotó el tiempo de conexión (código de error %1). Vuelve a abrir la página para reintentarlo.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>La etiqueta del proxy debe tener exactamente 32 caracteres hexadecimales (0-9, A-F) o dejarse vacía.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>Introduce un nombre de dominio válido</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>Introduce una dirección IPv4 válida</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>IP interna de NAT: introduce una dirección IPv4 válida</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Enlace de conexión de Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>Más información sobre estos ajustes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Usar el enlace de conexión de Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>Copiado</translation>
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
        <translation>O introduce los datos del proxy manualmente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>Secreto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Cómo hacerlo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>¿Eliminar %1 del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>El proxy se detendrá y todos los usuarios perderán el acceso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>No se puede acceder al servidor: los ajustes no están disponibles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>Secreto base</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>No generado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>Generar nuevo secreto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>¿Generar un nuevo secreto?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>Todos los enlaces de conexión existentes dejarán de funcionar. Los usuarios necesitarán enlaces nuevos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>Host / IP público</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>Déjalo vacío para usar automáticamente la IP del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>Se guardará como %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ Esto sustituye la IP del servidor en los enlaces de conexión. Asegúrate de que este host o dominio apunta a tu servidor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS puede no funcionar en puertos distintos del 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>Elige el canal promocionado con %1; la etiqueta son los 32 caracteres hexadecimales del mensaje del bot, o vacía.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>Etiqueta del canal promocionado (opcional)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 caracteres hexadecimales de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>La etiqueta del proxy debe tener exactamente 32 caracteres hexadecimales (0-9, A-F).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>La etiqueta del proxy debe tener exactamente 32 caracteres hexadecimales (0-9, A-F). Déjala vacía si no la usas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>Obtener una etiqueta de</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>Modo de transporte</translation>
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
        <translation>MTProto estándar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>Dominio de FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>El dominio se codifica en el secreto de cliente de FakeTLS (ee + base_secret + hex(dominio)). Debe admitir HTTPS / TLS 1.3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ Cambiar el dominio invalidará todos los enlaces de conexión FakeTLS emitidos anteriormente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>Secretos adicionales</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>Añade secretos adicionales para migrar de forma gradual sin desconectar a los usuarios actuales.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>Enlace web</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>Enlace de la aplicación</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>Añadir secreto adicional</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>Modo de workers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>En el modo FakeTLS, los workers se fijan automáticamente en 0.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>Número de workers</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>IP interna</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>Actualizar diagnóstico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>Puerto público accesible</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Servidores de Telegram accesibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>Clientes conectados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>Última actualización de la configuración</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>Punto de acceso de estadísticas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>Pulsa ↻ para actualizar el diagnóstico</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>Si cambias los ajustes, el enlace de conexión del proxy cambiará. El enlace anterior dejará de funcionar.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>Ajustes de MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>No hay conexión a Internet. Conéctate a Internet para cambiar los ajustes de MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy detenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>Primero despliega MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>Enlace de conexión de MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>Eliminar MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>Activar MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>Activa MTProxy para editar los ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>Nuevo secreto guardado. Se aplicará cuando se inicie MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>El servidor está detrás de NAT / puente de Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>Actívalo si no se puede acceder a tu servidor directamente desde Internet, p. ej., con Docker o en una red privada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>IP externa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>IP externa de NAT: introduce una dirección IPv4 válida</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>Para montar una carpeta SFTP remota como unidad local, sigue estos pasos: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. Instala la última versión de WinFsp.&lt;br&gt;2. Instala la última versión de SSHFS-Win.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. Instala la última versión de macFUSE.&lt;br&gt;2. Instala la última versión de SSHFS.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>La carpeta no se ha montado: no se confió en la clave del servidor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>Ajustes actualizados correctamente</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>Ajustes de SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>Montar carpeta en el dispositivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>Instrucciones detalladas</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>Ajustes actualizados correctamente</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>Ajustes de SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>Cambiar ajustes de conexión</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>nombre de usuario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Ajustes bloqueados: se agotó el tiempo de conexión (código de error %1). Vuelve a abrir la página para reintentarlo.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>No hay conexión a Internet. Conéctate a Internet para cambiar los ajustes de TProxy.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Introduce un correo electrónico válido para el certificado TLS</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy iniciado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy detenido</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>Ajustes de TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Más información sobre el proxy web de Telegram</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Usar el enlace del proxy web de Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>Primero indica un nombre de host</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Enlace de conexión de Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>Enlace del proxy web de TProxy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>O introduce los datos del proxy manualmente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>Secreto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Cómo hacerlo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>Requiere un cliente de Telegram compatible con WEB (prueba de concepto para escritorio). Los enlaces clásicos de MTProxy no funcionarán.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>Eliminar TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>¿Eliminar %1 del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>El proxy se detendrá y todos los usuarios perderán el acceso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>Activar TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>Activa TProxy para editar los ajustes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>No se puede acceder al servidor: los ajustes no están disponibles</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>Se guardará como %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>Obligatorio. Haz que un registro DNS A apunte a este servidor. No pongas una CDN delante.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>Correo electrónico ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy lo usa para emitir un certificado de Let&apos;s Encrypt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>Modo de transporte portador</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>Workers de MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Ajustes de Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>No hay conexión a Internet. Conéctate a Internet para cambiar los ajustes de Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt detenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>Primero despliega Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Enlace de conexión de Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Eliminar Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Activar Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>Activa Telemt para editar los ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>Nuevo secreto guardado. Se aplicará cuando se inicie Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>Indicar la IP pública manualmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>De forma predeterminada, el proxy detecta su IP pública automáticamente. Actívalo para indicarla manualmente, p. ej., si el servidor está detrás de NAT / puente de Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>IP pública</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>IP pública: introduce una dirección IPv4 válida</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>Ajustes actualizados correctamente</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Ajustes del sitio web de Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>Dirección del sitio web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>Usa el &lt;a href=&quot;%1&quot;&gt;Navegador Tor&lt;/a&gt; para abrir esta dirección.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>Tras crear tu sitio onion, la red Tor tarda unos minutos en hacerlo accesible.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>Al configurar WordPress, indica esta dirección onion como dominio.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>Noticias y notificaciones</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>Acerca de VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>Consola de desarrollo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>Tienes la última versión de VadevodIVE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Apoyar a Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane es una aplicación libre y de código abierto. Si te gusta, puedes apoyar a sus desarrolladores.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Grupo de Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>Para hablar de funciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>Bot de soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>Para obtener ayuda con la aplicación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>Para opiniones e informes de errores</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>Explorar el código fuente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>Visitar el sitio web oficial</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>Copiar versión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>No se puede cambiar la ubicación del servidor mientras se establece una conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>No se puede cambiar la ubicación del servidor con una conexión activa</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Ya tienes %1 ubicaciones en favoritos. Quita una</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>Información del servicio</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>Suscripción caducada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>La suscripción caduca pronto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>Renovar suscripción</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>No se puede desvincular el dispositivo con una conexión activa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>No se puede desvincular el dispositivo mientras el proxy local está en uso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>¿Seguro que quieres desvincular este dispositivo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>Recargar configuración de la API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>El dispositivo se desvinculará de tu suscripción. Puedes volver a conectarlo cuando quieras pulsando &quot;%1&quot; en los ajustes de la suscripción del dispositivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>Dispositivos activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Gestionar los dispositivos conectados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>Puedes encontrar el identificador en la pestaña Soporte o, en versiones antiguas de la aplicación, pulsando «+» y luego los tres puntos en la parte superior de la página.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (dispositivo actual)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>Etiqueta de soporte: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>Última actualización: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>Cómo conectarse en otro dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Guías de configuración en el sitio web de Corvane</translation>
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
        <translation>Routers</translation>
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
        <translation>Guardar configuración de VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>Archivos de configuración (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>Archivo de configuración guardado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>Se ha revocado la configuración</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>¿Generar un nuevo archivo de configuración de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>Tu archivo de configuración anterior dejará de funcionar y ya no podrás conectarte con él</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>¿Revocar el archivo de configuración actual de %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Ya tienes %1 ubicaciones en favoritos. Quita una</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>Para configurar un router o la aplicación CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>Hay nuevas configuraciones disponibles para algunas ubicaciones. Te recomendamos actualizar los archivos</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>Descargar archivo de configuración</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>Opciones del archivo de configuración</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>Archivo de configuración de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>Generar un nuevo archivo de configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>El creado anteriormente dejará de funcionar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>Revocar el archivo de configuración actual</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>En uso por otro servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>En ejecución: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>¿Recargar la configuración de la API?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>No se puede recargar la configuración de la API con una conexión activa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>¿Seguro que quieres desvincular este dispositivo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>Recargar configuración de la API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>El dispositivo se desvinculará de tu suscripción. Puedes volver a conectarlo cuando quieras pulsando &quot;%1&quot; en los ajustes de la suscripción del dispositivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>No se puede desvincular el dispositivo con una conexión activa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>No se puede desvincular el dispositivo mientras el proxy local está en uso</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>¿Eliminar de la aplicación?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>No se puede eliminar el servidor con una conexión activa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>No se puede eliminar el servidor mientras el proxy local está en uso</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>Suscripción caducada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>La suscripción caduca pronto</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>Renovar suscripción</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>Estado de la suscripción</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>Válida hasta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>Conexiones activas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>Se han actualizado las configuraciones de algunos países. Descarga e instala los archivos de configuración actualizados</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>Proxy local</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>Clave de suscripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>Para conectarse en otros dispositivos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>Gestionar archivos de configuración</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>Dispositivos activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Gestionar los dispositivos conectados</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>Cómo conectarse en otro dispositivo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>Desvincular este dispositivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>Eliminar de la aplicación</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>Guardar configuración de VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>Archivos de configuración (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>Archivo de configuración guardado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>Clave de conexión de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>Copiar clave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>Guardar clave como archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>Mostrar texto de la clave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>Clave de suscripción de %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Para leer el código QR en la aplicación Corvane, pulsa + en el menú principal → «Código QR»</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>Nuestro equipo de soporte técnico está disponible para ayudarte en cualquier momento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>Correo de facturación y pedidos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>Etiqueta de soporte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>No se pueden cambiar los ajustes del túnel dividido con una conexión activa</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>Túnel dividido por aplicaciones</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>A través de la VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Directamente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>Las aplicaciones de la lista no deben usar la VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>Solo las aplicaciones de la lista deben usar la VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>nombre de la aplicación</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>Abrir la aplicación cada vez que se inicia el dispositivo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>Conexión automática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>Conectarse a la VPN al abrir la aplicación</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>Iniciar minimizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>Abrir la aplicación minimizada (funciona con el inicio automático activado)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>Notificación de noticias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>Mostrar un icono de notificación para las noticias no leídas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>Buscar una nueva versión de la aplicación al iniciarla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>Restablecer los ajustes y eliminar todos los datos de la aplicación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>¿Restablecer los ajustes y eliminar todos los datos de la aplicación?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>Se restablecerán todos los ajustes predeterminados. Todos los servicios de VadevodIVE instalados seguirán en el servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>No se pueden restablecer los ajustes con una conexión activa</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>Copias de seguridad (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>Guardar copia de seguridad</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>Copia de seguridad guardada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>¿Importar los ajustes desde una copia de seguridad?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>Se restablecerán todos los ajustes actuales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>No se puede restaurar una copia de seguridad con una conexión activa</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>Haz una copia de seguridad de tu configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>Puedes guardar tus ajustes en una copia de seguridad para restaurarlos la próxima vez que instales la aplicación.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>La copia de seguridad contendrá tus contraseñas y claves privadas de todos los servidores añadidos a VadevodIVE. Guárdala en un lugar seguro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>Hacer una copia de seguridad</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>Usar CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>Si CorvaneDNS está instalado en el servidor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>Servidores DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>Cuando CorvaneDNS no se usa o no está instalado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>Túnel dividido por sitios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>Permite elegir a qué sitios quieres acceder a través de la VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>Bloquea las conexiones de red sin VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>El DNS principal no puede estar vacío</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>¿Restaurar los ajustes DNS predeterminados?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>Se han restablecido los ajustes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>El servidor predeterminado no admite DNS personalizados</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>Servidores DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>Si CorvaneDNS no se usa o no está instalado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS principal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS secundario</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Los ajustes de KillSwitch no se pueden cambiar con una conexión activa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>Actívalo para que el tráfico de red pase siempre por un túnel VPN seguro y evitar que tu IP y tus consultas DNS queden expuestas si se corta la conexión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>KillSwitch suave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>El acceso a Internet se bloquea si la VPN se desconecta inesperadamente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>Excepciones de DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>Los servidores DNS de esta lista seguirán accesibles cuando KillSwitch esté activo.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>Archivos de direcciones (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>Abrir archivo de direcciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>Guardar direcciones</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>Excepciones de DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>Los servidores DNS de esta lista seguirán accesibles cuando KillSwitch esté activo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>Dirección IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>Importar / exportar direcciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>Añadir las direcciones importadas a las existentes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>Sustituir la lista de direcciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>Guardar la lista de direcciones</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>El puerto es obligatorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>El puerto debe estar entre %1 y %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>El puerto %1 ya está en uso en este dispositivo. Elige otro</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>Puerto guardado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>El proxy local solo está disponible en Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>No se puede determinar el servidor actual</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>El proxy local ya está activado para otro servidor</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>No se pudo activar el proxy local. Comprueba el puerto (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>Proxy local detenido</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>El puerto %1 está en uso: se ha elegido el puerto libre %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN desactivada. Proxy local en ejecución: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>Proxy local en ejecución: 127.0.0.1:%1</translation>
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
        <translation>Algunas aplicaciones, como una extensión del navegador, pueden usar el servicio premium a través de este proxy en lugar de la VPN. Solo puede estar activo uno de los dos: la VPN o el proxy local.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>El proxy local ya está en ejecución para «%1». Desactívalo allí para usarlo con este servidor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>Dirección y puerto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>Copiado: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>Archivos de registro (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>Archivo de registro guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>No se pudieron guardar los registros. Inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>Aún no hay registros</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>Archivos comprimidos (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>¿Borrar todos los registros?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>Los registros de la aplicación y del túnel se eliminarán del dispositivo y no se podrán recuperar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>Se han borrado los registros</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>Archivo de registro guardado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>No se pudieron guardar los registros. Inténtalo de nuevo más tarde</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>Los registros ayudan al soporte a averiguar qué falla</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>Registrar actividad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>Se desactiva a los 14 días y los registros se eliminan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>Eventos de conexión</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>Eventos de la aplicación</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>Guardar todos los registros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>Archivo .zip con ambos registros</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>Borrar todos los registros</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>Noticias y notificaciones</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>No se puede reiniciar el servidor con una conexión activa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>Se han añadido a la aplicación todos los contenedores instalados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>No se encontraron nuevos contenedores instalados</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>Algunas actualizaciones, como un kernel nuevo, solo surten efecto tras reiniciar. ¿Quieres reiniciar el servidor ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>Buscar en el servidor servicios de Corvane instalados anteriormente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>Añadirlos a la aplicación si no se mostraban</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>Actualizar paquetes del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>Instalar actualizaciones del sistema con el gestor de paquetes de la distribución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>¿Quieres actualizar los paquetes del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>La actualización puede tardar varios minutos. Los servicios de Corvane del servidor pueden reiniciarse brevemente. El servidor no se reiniciará.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>Actualizando paquetes en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>Puede tardar varios minutos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>Reiniciar servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>¿Quieres reiniciar el servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>El reinicio puede tardar unos 30 segundos. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>Eliminar el servidor de la aplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>¿Quieres eliminar el servidor de la aplicación?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>Todos los servicios de VadevodIVE instalados seguirán en el servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>No se puede eliminar el servidor con una conexión activa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>Borrar el software de Corvane del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>¿Quieres borrar el software de Corvane del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>No se puede borrar el software de Corvane del servidor con una conexión activa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>Olvidar la clave guardada del servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>Solo si el servidor se ha reinstalado o se ha cambiado su clave SSH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>¿Quieres olvidar la clave guardada del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>La clave que muestre el servidor en la próxima conexión se considerará de confianza y se guardará. Hazlo solo si sabes por qué ha cambiado la clave del servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>Administración</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>Ajustes de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>Este protocolo ya no es compatible.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 está obsoleto y no incluye las últimas mejoras de seguridad, pero seguirá funcionando. Para una mayor seguridad del protocolo, se recomienda pasar a CorvaneWG 3.1 desplegando un nuevo contenedor en el servidor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>Ajustes de conexión de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>Pulsa el botón «Conectar» para crear una configuración de conexión</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>Ajustes del servidor de %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>Borrar perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>¿Borrar el perfil de %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>La configuración de conexión se eliminará solo en este dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>No se puede borrar el perfil de %1 con una conexión activa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>¿Eliminar %1 del servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>No se puede eliminar el contenedor activo</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>Archivos de sitios (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>No se pueden cambiar los ajustes del túnel dividido con una conexión activa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>El servidor predeterminado no admite el túnel dividido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>Abrir archivo de sitios</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>Guardar sitios</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>Túnel dividido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>A través de la VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Directamente</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>Las direcciones de la lista no se abrirán a través de la VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>Solo los sitios de esta lista se abrirán a través de la VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>sitio web o IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>Opciones adicionales</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>Añadir los sitios importados a los existentes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>Sustituir la lista de sitios</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>Guardar la lista de sitios</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>Borrar la lista de sitios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>¿Borrar la lista de sitios?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>Se eliminarán todos los sitios de la lista.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>Funciones gratuitas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>Empezar prueba gratuita de %n día</numerusform>
            <numerusform>Empezar prueba gratuita de %n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>Suscribirse: %1 por %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>Prueba gratis durante %n día</numerusform>
            <numerusform>Prueba gratis durante %n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>Cambiar de plan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>Funciones Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN de Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>Elige el servicio VPN que mejor se adapte a ti.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>Introduce una dirección de correo electrónico válida</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>Para gestionar tu suscripción</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>Crearemos una cuenta para tu suscripción de prueba y enviaremos a esta dirección las novedades importantes sobre la suscripción</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>Copias de seguridad (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>Archivos de configuración (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>Archivos de registro (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>Archivo de registro guardado</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>Pega la clave, añade un archivo de configuración o escanea el código QR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>Pegar clave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>Otras opciones de conexión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN de Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>La forma más sencilla de conectarse a la VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN en servidor propio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>Configura Corvane VPN en tu propio servidor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>Archivo con ajustes de conexión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>No tengo nada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Sitio web de Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>Activar registros</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>Exportar registros del cliente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>Etiqueta de soporte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>La dirección IP no puede estar vacía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>El nombre de usuario no puede estar vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>La contraseña o la clave privada no puede estar vacía</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>Configura tu servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>Necesitarás las credenciales del servidor. Introduce la IP y la contraseña del servidor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>Dirección IP del servidor [:puerto]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>Nombre de usuario SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>Contraseña o clave privada SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>Requisitos de la clave SSH: se admiten claves ED25519 y RSA en formato PEM. Pega la clave privada, incluidas las líneas BEGIN/END. Si tu clave no funciona, genera una compatible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>¿No tienes servidor?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting: servidores VPN sin ajustes complicados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>Cómo poner en marcha tu servidor VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>Dónde conseguir los datos de conexión e instrucciones paso a paso para comprar un VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>Todos los datos que introduzcas serán estrictamente confidenciales y no se compartirán ni se revelarán a Corvane ni a terceros</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>Elige el tipo de instalación</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>Elige un protocolo VPN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>Omitir configuración</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Normalmente tarda menos de 5 minutos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>El servidor ya se ha añadido a la aplicación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane ha detectado que tu servidor está ocupado instalando otro software. La instalación de Corvane se pausará hasta que el servidor termine de instalar el otro software</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>Cancelar instalación</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Introduce un correo electrónico válido para el certificado TLS</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>Protocolo de red</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>Se guardará como %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>Correo electrónico ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>Requiere un registro DNS A y los puertos 443 (HTTPS) y 80 (ACME) libres y accesibles desde Internet. Si alguno está ocupado o bloqueado, el proxy no funcionará. Los enlaces clásicos de MTProxy de Telegram no funcionarán.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>Protocolo VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>Elige el que tenga mayor prioridad para ti. Más adelante podrás instalar otros protocolos y servicios adicionales, como el proxy DNS y SFTP.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>Apunta la cámara al código QR y mantenla un par de segundos. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>Empecemos</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>Clave de conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>Una línea que empieza por vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>Nueva conexión</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>Contraer contenido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>Mostrar contenido</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>Activa la ofuscación de WireGuard. Puede ser útil si tu proveedor bloquea WireGuard.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>Usa solo códigos de conexión de fuentes de confianza. Los códigos de fuentes públicas pueden haberse creado para interceptar tus datos.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>Fecha de creación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>Último handshake: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>Datos recibidos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>Datos enviados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>IP permitidas: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>Revocar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>Para la aplicación VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>Guardar configuración de VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>Formato nativo de OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>Guardar configuración de OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>Formato nativo de WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>Guardar configuración de WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>Formato nativo de CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>Guardar configuración de CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>Formato nativo de XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>Guardar configuración de XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>¿Revocar la configuración del usuario %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>El usuario ya no podrá conectarse a tu servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>Conexión a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>Archivo con ajustes de conexión a %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>Configuración revocada</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>Compartir acceso VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>Compartir acceso VPN sin permiso para administrar el servidor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>Formato de conexión</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>Compartir acceso completo al servidor y a la VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>Úsalo en tus propios dispositivos o compártelo con personas de confianza para que administren el servidor.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>Guardar configuración de VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>Archivos de configuración (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>Copiar cadena de configuración</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>Mostrar ajustes de conexión</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Para leer el código QR en la aplicación Corvane, pulsa + en el menú principal → «Código QR»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>Esta configuración es demasiado grande para un código QR. Comparte el archivo o copia los ajustes de conexión.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>Acceso a %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>Archivo con ajustes de acceso a %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>Acceso completo al servidor y a la VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>Te recomendamos usar el acceso completo al servidor solo para tus propios dispositivos adicionales.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>Si compartes el acceso completo con otras personas, podrán eliminar y añadir protocolos y servicios en el servidor, lo que hará que la VPN funcione mal para todos los usuarios. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>¿Quieres olvidar la clave guardada del servidor?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>El registro se desactivó tras 14 días y se eliminaron los archivos de registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>Ajustes restaurados desde la copia de seguridad</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>El registro está activado. Se desactiva solo a los 14 días y entonces se eliminan todos los archivos de registro.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>Listo. Instala la actualización</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>No se pudo descargar la actualización. Descárgala manualmente desde %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>Aún no hay notas de la versión</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>Mejoras</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>Actualizar aplicación</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>Frase de contraseña de la clave privada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>No se pueden cambiar los ajustes con una conexión activa</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>¿Guardar los ajustes?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>Solo se cambiarán los ajustes de este dispositivo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>Código de error: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (versión 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (versión 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (versión 1.5)</translation>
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
        <translation>REALITY es un protocolo innovador creado por los desarrolladores de XRay y diseñado específicamente para combatir altos niveles de censura en Internet. REALITY identifica los sistemas de censura durante el handshake TLS y redirige de forma transparente el tráfico sospechoso a sitios web legítimos como www.wikipedia.org, con certificados TLS auténticos. Así, el tráfico VPN se confunde con el tráfico web normal sin necesidad de configuración especial.
A diferencia de protocolos más antiguos como VMess, VLESS y XTLS-Vision, REALITY incorpora un avanzado mecanismo integrado de detección «amigo o enemigo» que protege eficazmente frente a DPI y otros métodos de análisis de tráfico.

Características:
* Resistente al sondeo activo y a la detección por DPI
* No requiere configuración especial para camuflar el tráfico
* Muy eficaz en regiones con fuerte censura
* Consumo mínimo de batería en los dispositivos
* Funciona sobre el protocolo TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>Se instalará el protocolo CorvaneWG. Ofrece una conexión de alta velocidad y un funcionamiento estable incluso en las condiciones de red más difíciles.</translation>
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
        <translation>Sitio web en la red Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>Servicio de intercambio de archivos SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>Servidor proxy SOCKS5</translation>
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
        <translation>CorvaneWG es un protocolo especial de Corvane basado en WireGuard. Ofrece una conexión de alta velocidad y un funcionamiento estable incluso en las condiciones de red más difíciles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard: protocolo VPN popular, de alto rendimiento, alta velocidad y bajo consumo de energía.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN es el protocolo VPN más popular, con opciones de configuración flexibles. Usa su propio protocolo de seguridad con SSL/TLS para el intercambio de claves.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>Este protocolo ya no es compatible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec: protocolo moderno y estable, algo más rápido que los demás, que restablece la conexión tras perder la señal. Es compatible de forma nativa con las últimas versiones de Android e iOS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay con REALITY camufla el tráfico VPN como tráfico web y protege frente al sondeo activo. Es muy difícil de detectar y ofrece alta velocidad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>Despliega un sitio de WordPress en la red Tor en dos clics.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>Sustituye el servidor DNS actual por el tuyo propio. Así aumentarás tu nivel de privacidad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>Crea un almacén de archivos en tu servidor para guardar y transferir archivos de forma segura.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Servidor proxy MTProto de Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Proxy MTProto de Telegram (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Proxy web de Telegram (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN es uno de los protocolos VPN más populares y fiables. Usa cifrado SSL/TLS, es compatible con una gran variedad de dispositivos y sistemas operativos y la comunidad lo mejora continuamente por ser de código abierto. Ofrece un buen equilibrio entre velocidad y seguridad, pero los sistemas DPI lo reconocen con facilidad, por lo que es vulnerable al bloqueo.

Características:
* Disponible en todas las plataformas de VadevodIVE
* Consumo normal de batería en dispositivos móviles
* Personalización flexible para distintos dispositivos y sistemas operativos
* Funciona sobre los protocolos TCP y UDP</translation>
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
        <translation>WireGuard es un protocolo VPN moderno y ligero que ofrece una conectividad estable y un rendimiento excelente en todos los dispositivos. Usa ajustes de cifrado fijos, con menor latencia y mayor velocidad de transferencia que OpenVPN. Sin embargo, los sistemas DPI identifican WireGuard con facilidad por las firmas características de sus paquetes, por lo que es vulnerable al bloqueo.

Características:
* Disponible en todas las plataformas de VadevodIVE
* Bajo consumo de energía en dispositivos móviles
* Requiere una configuración mínima
* Fácil de detectar por los sistemas DPI (vulnerable al bloqueo)
* Funciona sobre el protocolo UDP</translation>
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
        <translation>CorvaneWG es un protocolo VPN moderno basado en WireGuard que combina una arquitectura simplificada con un alto rendimiento en todos los dispositivos. Resuelve la principal debilidad de WireGuard (su fácil detección por los sistemas DPI) mediante técnicas avanzadas de ofuscación que hacen que el tráfico VPN sea indistinguible del tráfico normal de Internet.

CorvaneWG es una excelente opción para quien busca una conexión VPN rápida y discreta.

Características:
* Disponible en todas las plataformas de VadevodIVE
* Bajo consumo de batería en dispositivos móviles
* Requiere ajustes mínimos
* Indetectable por los sistemas de análisis de tráfico (DPI)
* Funciona sobre el protocolo UDP</translation>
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
        <translation>IKEv2, combinado con el cifrado IPSec, es un protocolo VPN moderno y fiable. Se reconecta rápidamente al cambiar de red o de dispositivo, lo que lo hace ideal para entornos de red dinámicos. Aunque ofrece buena seguridad y velocidad, los sistemas DPI lo reconocen con facilidad y es vulnerable al bloqueo.

Características:
* En VadevodIVE, disponible solo en Windows
* Bajo consumo de batería en dispositivos móviles
* Requiere una configuración mínima
* Detectable por los sistemas de análisis DPI (se bloquea con facilidad)
* Funciona sobre el protocolo UDP (puertos 500 y 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>Servicio DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>Tras la instalación, Corvane creará un

 almacenamiento de archivos en tu servidor. Podrás acceder a él con
 FileZilla u otros clientes SFTP, así como montar el disco en tu dispositivo para acceder
 a él directamente desde tu dispositivo.

Encontrarás información más detallada
 en la sección de soporte, en «Crear almacenamiento de archivos SFTP». </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Servidor proxy MTProto de Telegram. Permite que los clientes de Telegram se conecten a través de tu servidor con el protocolo MTProto. Admite el modo FakeTLS para eludir bloqueos basados en DPI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Proxy MTProto de Telegram basado en Telemt (Rust). Admite los modos seguro y de TLS fronting con camuflaje opcional del tráfico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Proxy web de Telegram. Los clientes se conectan por HTTPS a un nombre de host y el servidor reenvía el tráfico al MTProxy oficial. Requiere un dominio, los puertos 80 y 443 y una aplicación de Telegram compatible con WEB.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>El servicio en segundo plano no está en ejecución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>El protocolo seleccionado no es compatible con la plataforma actual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>No se pudo guardar el ajuste; se mantiene como estaba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>Falló la comprobación del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>El puerto del servidor ya está en uso. Comprueba si hay otro software</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>Error del servidor: falta el contenedor de Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>Error del servidor: fallo de Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>Instalación cancelada por el usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>El usuario no pertenece al grupo sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>Error del servidor: error del gestor de paquetes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>El paquete sudo no está preinstalado en el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>No se puede acceder al directorio personal del usuario en el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>Acción no permitida en sudoers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>Se requiere la contraseña del usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Error de Docker: runc no funciona con cgroups v2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>Error del servidor: no existe el punto de montaje de cgroup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Error de Docker: se ha alcanzado el límite de descargas (pull rate limit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>Error del servidor: el kernel de Linux es demasiado antiguo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>Error del servidor: la configuración del servidor XRay no es válida o no se puede leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>Error del servidor: el servidor XRay no tiene clientes VLESS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>Error del servidor: no se pudieron leer las claves Reality de XRay del servidor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>Error del servidor: el entorno de contenedores predeterminado disponible para este servidor no es compatible.
 Instala Docker Engine manualmente en el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>Error del entorno de contenedores: el servicio del entorno de contenedores no está en ejecución.
 Compruébalo en el servidor o espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>Error del servidor: no se pudieron conservar las claves de XRay guardadas en el servidor. No se cambiaron los ajustes, así que las configuraciones existentes siguen funcionando. Comprueba que el servidor sea accesible y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>Error del servidor: no se pudo crear un certificado TLS en el servidor XRay. Se mantuvieron los ajustes anteriores. Vuelve a intentarlo o usa Reality.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>Error del servidor: XRay rechazó la nueva configuración. No se cambió nada; el servidor sigue funcionando con los ajustes anteriores.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>Error del servidor: XRay no se inició con la nueva configuración. Se restauraron los ajustes anteriores y el servidor vuelve a funcionar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>Error del servidor: XRay no acepta conexiones y no se pudo restaurar la configuración anterior. El servidor requiere atención: revísalo por SSH o reinstala el protocolo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>Error del servidor: no se pudo eliminar el volumen de datos anterior. Instalar encima reutilizaría las claves antiguas, por lo que las configuraciones que esperabas revocar seguirían funcionando. Revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>Error del servidor: XRay no pudo generar sus claves en el servidor. Revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>El contenedor antiguo de XRay no se inicia, así que no se pueden conservar sus claves. Al aplicar estos ajustes se volverá a crear con claves nuevas y todas las configuraciones existentes dejarán de funcionar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>Ajustes no enviados: el puerto debe ser un número entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>Ajustes no enviados: la subred de direcciones VPN debe ser una dirección IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>Ajustes no enviados: el nombre de host o de dominio solo puede contener letras, dígitos, guiones y puntos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>Ajustes no enviados: el host público debe ser un nombre de host o una dirección IP accesible desde otros dispositivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>Ajustes no enviados: un parámetro de paquete basura o de encabezado mágico debe ser un número o un rango, como 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>Ajustes no enviados: la dirección de correo electrónico no es válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>Error del servidor: el servicio VPN en ejecución no aceptó el cambio. No se ha emitido nada; revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Error del servidor: no se pudieron eliminar todos los contenedores. La lista de la aplicación no ha cambiado; revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Error del servidor: no se pudo eliminar el contenedor. La lista de la aplicación no ha cambiado; revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>Error del servidor: el servidor no aceptó la orden de reinicio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>Error del servidor: no se pudo iniciar o detener el servicio. Su estado en la aplicación no ha cambiado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>Error del servidor: el contenedor no se mantiene en ejecución (se detuvo o se reinicia continuamente). Revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>Error del servidor: un archivo enviado al servidor no llegó completo (¿está el disco del servidor lleno o en modo de solo lectura?). No se ha recargado nada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>Error del servidor: no se pudo reiniciar el servicio VPN después del cambio. Revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>Error del servidor: no se pudo crear el certificado de cliente en el servidor. No se ha emitido nada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>Error del servidor: el entorno de ejecución de contenedores de Docker se negó a iniciar el contenedor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>Error del servidor: no queda espacio en el disco del servidor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>Error del servidor: no se pudo renovar el certificado del servidor o la lista de revocación. Los clientes serán rechazados en cuanto caduque; revisa el servidor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>Error del servidor: el servicio no se inició en su contenedor. Los ajustes que se estaban aplicando no se conservaron.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>Error del servidor: falló el paso de instalación «red interna»: el contenedor no pudo unirse a la red del programa en el servidor. Se eliminó el contenedor inacabado; revisa Docker en el servidor y vuelve a instalar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>Error del servidor: falló el paso de instalación «dispositivo de túnel»: no se pudo crear el dispositivo de túnel del contenedor. Se eliminó el contenedor inacabado; vuelve a instalar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>Error del servidor: falló el paso de instalación «autoridad de certificación»: no se pudieron crear la autoridad y las claves del servidor. Se eliminó el contenedor inacabado; vuelve a instalar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>Error del servidor: falló el paso de instalación «configuración»: los archivos del servicio no se escribieron en el contenedor. Se eliminó el contenedor inacabado; vuelve a instalar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>Aviso del servidor: la autoridad de certificación del servidor está a punto de caducar y no se puede renovar. Reinstala el protocolo en el servidor antes de esa fecha; después se rechazará a los clientes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>Se denegó la solicitud SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>Se interrumpió la solicitud SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>Error interno de SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>La clave privada o la frase de contraseña no son válidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>El formato de clave privada seleccionado no es compatible; usa claves OpenSSH ED25519 o claves PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>Se agotó el tiempo de conexión con el servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>Conexión rechazada: nada responde en el puerto SSH del servidor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>Host inaccesible: ninguna ruta de red lleva al servidor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>No se encontró el nombre de host: revisa la dirección del servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>La identidad del servidor ha cambiado desde la última conexión. Si el servidor no se ha reinstalado, alguien podría estar interceptando la conexión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>Error de SCP: fallo genérico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>Falta la configuración de OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>Error del servidor de gestión de OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>Falta el ejecutable de OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Error del servicio auxiliar de Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>El servicio de túnel no respondió: compruebe que está instalado y en ejecución</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>La conexión no se estableció a tiempo: el servidor VPN no respondió</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>El servicio en segundo plano se detuvo, así que la conexión terminó</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>No se pudo resolver el nombre del servidor: compruebe la conexión de red y la dirección del servidor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>El servicio de túnel no pudo configurar el túnel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>El servicio en segundo plano no pudo iniciar el programa VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>El KillSwitch está activado, pero no se pudieron obtener las direcciones del túnel: se terminó la conexión en lugar de dejarla sin protección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>El KillSwitch está activado, pero el servicio en segundo plano no pudo activarlo: se terminó la conexión en lugar de dejarla sin protección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>El servicio en segundo plano no respondió a tiempo, así que la conexión terminó</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>El proceso del túnel no respondió a tiempo, así que la conexión terminó</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN se detuvo, así que la conexión terminó</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>El servicio de túnel terminó la conexión antes de establecerla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>No se puede conectar: hay otra conexión VPN activa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN se detuvo con un error grave; el registro contiene su mensaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>No se puede configurar el adaptador de red TAP de OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>Error del grupo de direcciones VPN: no hay direcciones disponibles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>Error de OpenSSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>El motor Xray no se inició o se detuvo inesperadamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>El asistente del dispositivo de túnel (tun2socks) se detuvo inesperadamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>La configuración no contiene contenedores ni credenciales para conectarse al servidor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>No se puede abrir el archivo de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>No hay protocolos VPN instalados.
 Instala primero un contenedor VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>Las copias de seguridad no se pueden importar aquí. Usa «Restaurar copia de seguridad».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>La copia de seguridad está dañada o tiene un formato no válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Este formato antiguo de suscripción de Corvane ya no es compatible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>Este protocolo ya no es compatible. Elige otro protocolo o elimina este contenedor en los ajustes del servidor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>Esta configuración se creó en una versión más reciente de la aplicación y no es totalmente compatible. Actualiza la aplicación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>La configuración ocupa más de 1 MiB y no se ha importado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>La copia de seguridad es demasiado grande para restaurarla: puede contener como máximo 10 000 servidores en un máximo de 64 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>Algunas configuraciones de la copia de seguridad no se restauraron porque requieren una versión más reciente de la aplicación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>Este perfil de OpenVPN no se puede usar: contiene una línea que esta aplicación no ejecuta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>No se puede usar un archivo que indica este perfil de OpenVPN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>Este perfil de OpenVPN indica un archivo de este ordenador, que ya no se lee al conectar. Vuelve a importar el perfil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>La configuración necesita un ajuste que este programa no admite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>Un enlace debe empezar por su esquema en minúsculas, como vless://, sin nada delante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>La dirección del servidor no es ni una dirección IP ni un nombre de host: vuelve a importar el servidor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>Este es un archivo de ajustes de XRay, no una configuración de conexión. Impórtalo en la página Configuraciones de XRay con «Importar ajustes».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>Error de conexión VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>Error al obtener la configuración de la API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>Esta configuración ya se ha añadido a la aplicación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>Se recibió una configuración vacía en la respuesta del servidor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>Se agotó el tiempo de espera de la respuesta del servidor a la solicitud de la API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>Se produjo un error de SSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>Falta la clave pública de CGW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>No se pudo descifrar el contenido de la respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>Falta la lista de servicios disponibles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>Se ha superado el límite de configuraciones permitidas por suscripción</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>Actualiza la aplicación para usar esta función</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>Tu suscripción a Corvane Premium ha caducado.
 Revisa tu correo electrónico para ver las instrucciones de renovación.
 Si no has recibido ningún correo, ponte en contacto con nuestro soporte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>No se puede procesar la compra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>No se encontró ninguna suscripción activa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>No se encontraron suscripciones compradas. Compra primero una suscripción</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>Esta dirección de correo electrónico ya se ha usado para activar una prueba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>Se requiere una verificación CAPTCHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>El CAPTCHA era incorrecto. Vuelve a intentarlo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>Se ha actualizado el CAPTCHA. Vuelve a intentarlo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>Demasiadas solicitudes. Vuelve a intentarlo más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>No hay compras que restaurar. Si tienes una suscripción activa, asegúrate de haber iniciado sesión con la misma cuenta con la que la compraste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>Tu pago está pendiente de confirmación. Completa el pago y después restaura tu suscripción.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>Esta compilación no está conectada a un servicio alojado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>Error de QFile: no se pudo abrir el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>Error de QFile: se produjo un error al leer el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>Error de QFile: no se pudo acceder al archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>Error de QFile: se produjo un error no especificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>Error de QFile: se produjo un error grave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>Error de QFile: se canceló la operación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>El usuario canceló la transacción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>Error de facturación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Error interno de Google Play; vuelve a intentarlo más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>La facturación no está disponible; vuelve a intentarlo más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>Ya tienes esta suscripción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>La suscripción solicitada no está disponible para la compra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>Se produjo un error de red durante la operación; comprueba la conexión a Internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>Servicio SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>El URI SS es demasiado corto</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>El plugin ss %1 no es compatible</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 sobre Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>el transporte %1 sobre Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>No se encuentra el separador de dos puntos entre el método y la contraseña</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>No se encuentra el separador @ entre la contraseña y el nombre de host</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>No se encuentra el separador de dos puntos entre el nombre de host y el puerto</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>El enlace no indica la dirección del servidor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>El enlace no indica el método o la contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>el cifrado %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>Enlace ssd no válido: debe empezar por ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>Enlace ssd no válido: error al analizar base64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>Enlace ssd no válido: error al analizar JSON</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>Enlace ssd no válido: JSON: el campo %1 debe existir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>Enlace ssd no válido: JSON: el campo %1 debe ser de tipo «string»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>Enlace ssd no válido: JSON: el campo %1 debe ser un número de puerto válido</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>Enlace ssd no válido: v2ray-core no admite el cifrado rc4-md5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>Enlace ssd no válido: JSON: falta el método o la contraseña</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>Enlace ssd no válido: JSON: el campo %1 debe ser una matriz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>Se omite un servidor ssd no válido: el servidor debe ser un objeto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>Se omite un servidor ssd no válido: falta el campo obligatorio %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>Se omite un servidor ssd no válido: el campo %1 debe ser de tipo «string»</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>Se omitió el servidor %1 de la suscripción: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>su contraseña no es texto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>falta la dirección o el puerto.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>La cadena VMess debe empezar por «vmess://»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>La cadena VMess debe ser una cadena base64 válida</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>El JSON no debe estar vacío</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>«add» no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>«id» no existe.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>La seguridad %1 no es compatible</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>La URL vmess:// no es válida</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>Protocolo de streamSettings no válido: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Encrypted Client Hello cifrado (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>El enlace no indica la contraseña</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>El transporte %1 no es compatible</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>la seguridad %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>un encabezado de camuflaje sobre TCP sin procesar (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>El enlace no indica la clave pública de REALITY (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>Clave guardada: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>Clave que muestra ahora el servidor: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>los datos están vacíos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>los datos están anidados a demasiada profundidad o son demasiado grandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>los datos terminan antes de estar completos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>texto inesperado cerca de la posición %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>Reinstala antes del %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>Se rechazará a los clientes a partir del %1.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 no se inició en su contenedor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>Sus últimas líneas de registro:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>Disponible en Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>No se pudo leer la lista guardada de servidores DNS permitidos.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>No se pudo leer un servidor DNS guardado.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>No se pudo leer un modo de enrutamiento guardado; todo el tráfico pasa por la VPN hasta que se elija un modo.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>No se pudo leer la lista guardada de noticias leídas.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>No se pudieron leer las configuraciones de XRay guardadas.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>No se pudo leer una lista de sitios guardada.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>No se pudo leer una lista de aplicaciones guardada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>No se pudieron leer las ubicaciones favoritas guardadas.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>no se puede escribir en el archivo (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>El archivo de ajustes no se pudo leer completo.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 Se ha guardado una copia en su estado original en %2; el programa continúa con lo que pudo leer.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>No se pudieron leer algunos ajustes.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 No se pudo guardar una copia; el programa continúa con lo que pudo leer y no cambia nada de lo que no pudo leer.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>Los cambios en los ajustes no se pueden guardar en %1: %2. Se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>es un enlace simbólico y el programa no escribe a través de enlaces</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>La lista de servidores guardada no se pudo leer completa.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>Elegir idioma</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>la dirección del servidor está vacía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>una dirección IPv6 solo puede indicar un nombre o número de interfaz simple después de «%»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>no es ni una dirección IP completa ni un nombre de host de letras, dígitos, guiones y puntos</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>Suscripción caducada. Renuévala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>La suscripción caduca pronto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>Ajustes del servidor</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>No se puede cambiar de servidor mientras se intenta establecer una conexión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>No se puede cambiar de servidor con una conexión activa</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>Las configuraciones antiguas de la API v1 ya no son compatibles. Elimina este servidor para continuar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>Usa la acción de eliminar para borrar esta configuración antigua.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>Introduce una dirección IPv4 o IPv6, como 1.1.1.1 o 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>Se han restablecido todos los ajustes a sus valores predeterminados</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>Por región</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>Alfabéticamente</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>La suscripción de %1 ha caducado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>Renueva para seguir usando la VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>Renovar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>Esta dirección de correo electrónico ya se ha usado para activar una prueba. ¿Te gusta el servicio? Pásate a Premium</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>Configuración de la API eliminada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Se ha eliminado el servidor «%1»</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 se ha instalado correctamente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>Configuración de la API recargada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>Se ha cambiado correctamente el país de conexión a %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Introduce los dígitos de la imagen para continuar</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>Al continuar, aceptas las &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Condiciones de uso&lt;/a&gt; y la &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Política de privacidad&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>Introduce un valor válido</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>Si la actualización no se instala, escríbenos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>Te responderemos por chat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>Correo de soporte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>Descargar la actualización manualmente</translation>
    </message>
</context>
<context>
    <name>VpnConnection</name>
    <message>
        <location filename="../vpn/vpnconnection.cpp" line="+109"/>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <location filename="../vpn/vpnprotocol.cpp" line="+91"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella. Tendrás que volver a compartir la conexión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Se actualizará la configuración del servidor. Todos los usuarios con los que compartiste una conexión ya no podrán conectarse a ella. Tendrás que volver a compartir la conexión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>Se actualizará la configuración del servidor. Si XRay está desactualizado en el servidor, el contenedor se volverá a crear con la versión actual; las conexiones ya compartidas seguirán funcionando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>El servidor no se modificará ahora. Los nuevos ajustes se aplicarán la próxima vez que te conectes.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: introduce una dirección IP o un nombre de dominio válidos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>Host: introduce una dirección IP o un nombre de dominio válidos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: indica maxConcurrency o maxConnections, no ambos</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>Formato JSON no válido</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>¿Guardar los ajustes?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>No se pueden cambiar los ajustes con una conexión activa</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>El enlace usa %1, que este programa no admite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>Se ha omitido el ajuste «%1» del enlace.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>La dirección IPv6 del enlace no tiene corchete de cierre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>La dirección del enlace va seguida de algo que no es un puerto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>El puerto del enlace no es un número.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>El enlace VLESS debe empezar por vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>Los ajustes XHTTP del enlace (extra) no son un objeto JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>el ajuste XHTTP «%1»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>El ajuste XHTTP «%1» del enlace tiene un valor de tipo incorrecto.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>host vacío</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>El enlace no es una dirección bien formada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>falta el puerto</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>un encabezado de camuflaje sobre TCP sin procesar (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>El transporte %1 no es compatible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>La seguridad %1 no es compatible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>El enlace no indica la clave pública de REALITY (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>falta el uuid</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>Introduce la dirección sin puerto: el puerto tiene su propio campo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>Una dirección IPv4 son cuatro números del 0 al 255 sin ceros a la izquierda</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>Otros dispositivos no pueden acceder a una dirección de bucle invertido, no especificada, de enlace local o de multidifusión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>Introduce una dirección IPv6 sin nombre de interfaz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>No es una dirección IPv6 válida</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>El puerto debe estar entre 1 y 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>El puerto debe estar entre 1 y 65535, escrito sin ceros a la izquierda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>La MTU debe estar entre 576 y 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>La MTU debe estar entre 576 y 65535, escrita sin ceros a la izquierda</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>Introduce un nombre de host</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>Un nombre de host no puede contener espacios</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>Un nombre de host tiene como máximo 253 caracteres</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>Este nombre no se puede convertir en un nombre de host ASCII</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>Cada parte de un nombre de host tiene de 1 a 63 letras, dígitos o guiones, y no empieza ni termina con guion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>Introduce un nombre de host completo, como vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>Un certificado necesita un nombre de host, no una dirección IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>Introduce un nombre de host o una dirección IP</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>Este formato de suscripción ya no es compatible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Este tipo antiguo de suscripción de Corvane ya no se puede usar para conectarse en esta versión de la aplicación.
Elimina el servidor de la aplicación para continuar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>No se puede eliminar el servidor con una conexión activa</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>No se puede leer el archivo %1 que indica el perfil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>No se pueden leer los archivos que indica el perfil: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>El perfil indica el archivo %1 con una ruta relativa: abre el perfil desde su carpeta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>El archivo %1 que indica el perfil está fuera de la carpeta del perfil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>Al archivo %1 que indica el perfil se llega a través del enlace simbólico %2, que otra cuenta pudo haber creado o cambiado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>Al archivo %1 que indica el perfil se accede a través de un enlace simbólico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>El archivo %1 que indica el perfil pertenece a otra cuenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>El archivo %1 que indica el perfil no es un archivo normal</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>El archivo %1 que indica el perfil no es un archivo de claves ni de credenciales</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>El perfil indica el archivo de credenciales del proxy %1 dentro de un bloque &lt;connection&gt;, donde OpenVPN no puede incluirlas en línea</translation>
    </message>
</context>
</TS>
