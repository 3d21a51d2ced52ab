<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>Alamat ini tampaknya bukan alamat IP yang valid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>Server DNS baru ditambahkan: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>Server DNS sudah ada: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>Server DNS dihapus: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Tidak dapat membuka file: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>Gagal mengurai data JSON dari file: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>Data JSON dalam file bukan array: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>Impor selesai</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>Ekspor selesai</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Tidak dapat menyimpan file: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>Tidak aktif</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 dari %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Tidak tersedia di wilayah Anda. Jika VPN aktif, nonaktifkan, kembali ke layar sebelumnya, lalu coba lagi.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>Aplikasi ditambahkan: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>Aplikasi ini sudah ditambahkan</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>Aplikasi yang dipilih telah ditambahkan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>Aplikasi dihapus: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Masukkan angka dari gambar untuk melanjutkan</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>Angka dari gambar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>Koneksi kaskade</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>Endpoint dan port kaskade adalah alamat dan port server masuk yang meneruskan lalu lintas ke server ini. Konfigurasi klien baru akan terhubung ke sana, bukan ke alamat dan port server ini. Konfigurasi yang sudah ada tidak diubah</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>Endpoint kaskade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>Akan disimpan sebagai %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>Port kaskade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>Tidak dapat memutuskan koneksi saat konfigurasi sedang disiapkan</translation>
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
        <translation>Sambungkan</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>Menyiapkan...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>Memutuskan koneksi...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>Menyambungkan ulang...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>Pilih &amp;Semua</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>Tidak ada hasil untuk &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>Tidak ada hasil. Periksa ejaan atau ubah kata kunci pencarian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>Belum ada lokasi yang tersedia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>Tampilkan semua</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>Eropa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>Oseania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>Eropa Utara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>Eropa Barat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>Eropa Tengah &amp; Timur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>Eropa Selatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>Asia Barat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>Asia Tengah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>Asia Selatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>Asia Timur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>Asia Tenggara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>Amerika Utara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>Amerika Tengah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>Karibia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Amerika Selatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>Afrika Utara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>Afrika Barat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>Afrika Tengah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>Afrika Timur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>Afrika Selatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>Australia dan Selandia Baru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>Melanesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>Mikronesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>Polinesia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>Negara-negara Nordik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>Negara-negara Baltik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>Britania Raya dan Irlandia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>Eropa Barat Daya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>Eropa Tenggara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>Kaukasus dan Turki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>Jazirah Arab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>Levant dan Mesopotamia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>Antilles Besar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>Antilles Kecil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>Bahama dan Karibia Selatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>Sahel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>Teluk Guinea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>Afrika Barat Atlantik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>Afrika Timur (daratan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>Afrika Tenggara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>Kepulauan Samudra Hindia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>Daftar izin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>Untuk jaringan dengan daftar izin</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>Negara atau wilayah</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>Urutkan</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>Masukkan angka atau rentang, misalnya 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>Apakah ini server Anda?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>Server mengidentifikasi dirinya dengan kunci %1, sidik jari
%2
Bandingkan dengan sidik jari yang ditunjukkan server. Lanjutkan hanya jika keduanya cocok.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>Server mengidentifikasi dirinya dengan kunci %1 miliknya, sidik jari
%2
Bandingkan dengan sidik jari yang ditunjukkan server (ssh-keygen -l -f %3). Lanjutkan hanya jika keduanya cocok.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>Percayai dan lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>String konfigurasi tidak menyertakan pengaturan mKCP %1: siapa pun yang mengimpornya memakai nilai bawaan mesin untuk pengaturan tersebut.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>Hapus dari favorit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>Tambahkan ke favorit</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Tidak dapat mengganti protokol saat sedang mencoba terhubung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>Tidak dapat mengganti protokol saat ada koneksi aktif</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>Tampilkan server</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 sudah usang dan tidak lagi didukung. Untuk terus menggunakannya, diperlukan instalasi baru kontainer CorvaneWG 3.1.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>Protokol VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>Pilih protokol yang terinstal atau tambahkan yang baru</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>Split tunneling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>Memungkinkan Anda membuka sebagian situs atau aplikasi melalui VPN dan yang lain tanpa VPN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>Split tunneling di server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>Aktif 
Tidak dapat dinonaktifkan untuk server ini</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>Split tunneling situs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>Teks memiliki spasi sebelum skema tautan %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>Skema tautan harus ditulis %1, dengan huruf kecil.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>Pengaturan %1 dalam file tidak didukung dan dilewati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>File ini berisi %1 bagian [Peer], tetapi program hanya mendukung satu peer per koneksi. Impor setiap peer sebagai koneksi tersendiri.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>Baris %1 (Endpoint) bukan host dengan port opsional.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>File tidak memiliki Endpoint.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>File tidak memiliki salah satu dari PrivateKey, Address, dan PublicKey.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>Nilainya bukan teks.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>Nilainya bukan kunci 32 byte dalam base64 standar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>Nilainya bukan daftar alamat dengan prefiks opsional.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>Nilainya bukan nama host maupun alamat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>Nilainya bukan nomor port dari 1 sampai 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>Nilainya bukan angka dari 576 sampai 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>Nilainya bukan angka atau rentang dari 0 sampai 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>Nilainya bukan daftar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>Nilainya berisi %1 rentang, lebih dari %2 yang boleh dimiliki koneksi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>Nilainya berisi entri yang bukan teks.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>Nilainya berisi entri yang bukan rentang alamat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>Nilainya tidak sesuai dengan bentuk parameternya.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>Nilainya tidak ada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>Nilainya tidak valid.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>Baris ini berisi karakter kontrol, penanda urutan byte, atau karakter di luar ASCII.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>Baris ini lebih panjang dari 253 byte yang dibaca OpenVPN sebagai satu baris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN mungkin membaca baris ini secara berbeda: periksa tanda kutip, garis miring terbalik, dan tagnya.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>Baris ini membuka blok yang tidak diizinkan di sini.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>Sebuah blok tidak berakhir, atau berakhir di dalam blok lain.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>Isi %1 bukan kunci, sertifikat, atau kredensial yang seharusnya.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>Direktif %1 memiliki jumlah argumen yang tidak diterima OpenVPN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>Direktif %1 menyebut transport yang bukan milik klien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>Direktif %1 memiliki nilai yang tidak didukung program.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>Direktif %1 merujuk ke sebuah file: impor ulang profilnya.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>File yang dirujuk direktif %1 tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>Baris %1 profil OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>Koneksi menolak dokumen Xray ini: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>%1 dalam dokumen diabaikan saat menghubungkan.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>Outbound %1 dalam dokumen membawa lalu lintas, dan koneksi tidak mendukung protokol atau transport-nya.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>Outbound %1 dalam dokumen diabaikan saat menghubungkan.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>Profil menggunakan kunci statis (secret) alih-alih TLS, yang tidak didukung program ini.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>Profil tidak merujuk ke cara apa pun bagi klien untuk melakukan autentikasi: gunakan cert dan key, pkcs12, atau auth-user-pass.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>Alamat server di %1 ditolak: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>Server %1 dari langganan tidak diimpor: hanya server pertamanya yang diimpor.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (baris %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>Koneksi, %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>Baris %1: WireGuard tidak mengenal bagian [%2].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>Baris %1 (%2) berada sebelum bagian mana pun.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>Baris %1 (%2) seharusnya ada di bagian [%3], bukan di [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>File tidak memiliki bagian [Peer]: tidak ada server yang dapat dihubungkan.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>Baris %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>Domain pencarian DNS %1 tidak didukung dan dilewati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>Hanya dua server DNS yang didukung: %1 dilewati.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>host tautan</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>Konfigurasi ini berisi pengaturan OpenVPN. Konfigurasi OpenVPN dapat memuat skrip berbahaya, jadi tambahkan hanya jika Anda sepenuhnya memercayai penyedia konfigurasi ini. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;Dalam konfigurasi yang diimpor ditemukan baris yang berpotensi berbahaya:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>kunci privat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>nama pengguna dan kata sandi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>nama pengguna dan kata sandi proxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>kunci TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>daftar pencabutan sertifikat, dibaca ulang pada setiap koneksi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>sertifikat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;Profil memasukkan file berikut dari komputer ini ke dalam konfigurasi:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;Baris profil berikut diabaikan saat menyambungkan: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>Pengaturan sebelumnya telah dipulihkan di server; pengaturan yang tersimpan tidak berubah.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>Pengaturan sebelumnya tidak dapat dipulihkan di server (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>Alamat IP server memuat lebih dari satu pemisah port &quot;:&quot;. Tulis alamat IPv6 beserta port sebagai [alamat]:port</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>Alamat IP server dalam tanda kurung siku harus berupa alamat IPv6, ditulis sebagai [alamat] atau [alamat]:port</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>Alamat IP server bukan alamat IP yang ditulis lengkap maupun nama host dari huruf, angka, tanda hubung, dan titik</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 ditemukan di server tetapi tidak ditambahkan: %2 Hapus di halaman server atau instal ulang.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 berhasil diinstal. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 sudah terinstal di server. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
Kontainer yang sudah terinstal di server telah ditambahkan</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
Ditemukan kontainer yang sudah terinstal di server. Semua kontainer terinstal telah ditambahkan ke aplikasi</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>Server berhasil ditambahkan</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>Server &apos;%1&apos; telah dimulai ulang</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>Paket di server &apos;%1&apos; telah diperbarui</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>Semua kontainer dari server &apos;%1&apos; telah dihapus</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Server &apos;%1&apos; telah dihapus</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>Kunci tersimpan untuk &apos;%1&apos; telah dilupakan. Kunci yang ditunjukkan server pada koneksi berikutnya akan disimpan.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>Pengaturan berhasil diperbarui</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>Cache profil %1 telah dibersihkan</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 telah dihapus dari server &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>Gagal mengurai data JSON: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>Data JSON bukan array</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>Situs IPv6 hanya dirutekan melalui tunnel berbasis WireGuard: tunnel OpenVPN dan Xray memblokir IPv6, sehingga situs ini tidak dapat dijangkau melaluinya.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>Situs baru ditambahkan: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>Situs dihapus: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>Daftar situs dibersihkan!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Tidak dapat membuka file: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>Impor selesai</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>Ekspor selesai</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Tidak dapat menyimpan file: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>Tersedia di Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>Tidak dapat memulai proxy karena kesalahan internal. Coba mulai ulang aplikasi</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>Proxy lokal gagal dimulai. Periksa apakah port tersedia</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>Proxy lokal berhenti karena VPN diaktifkan</translation>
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
        <translation>Min</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>Notifikasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>Jaringan tidak aman terdeteksi: </translation>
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
        <translation>VPN terhubung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN terputus</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>direktif %1, baris %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>Menghapus layanan dari %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Biasanya tidak lebih dari 5 menit</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>Endpoint gateway</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>Penyimpanan proxy gateway</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>Kunci publik gateway</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>Pengaturan disimpan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>Lingkungan gateway pengembang</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Tidak dapat mengganti protokol saat sedang mencoba terhubung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>Tidak dapat mengganti protokol saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>Pencatatan log diaktifkan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>Gateway pengembang diaktifkan</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>Split tunneling diaktifkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>Split tunneling dinonaktifkan</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - Jumlah paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - Ukuran minimum paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - Ukuran maksimum paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - Paket sampah khusus pertama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - Paket sampah khusus kedua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - Paket sampah khusus ketiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - Paket sampah khusus keempat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - Paket sampah khusus kelima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - Tambahan padding konten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - Ganti kunci setelah waktu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - Batas waktu ganti kunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - Tolak setelah waktu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Batas waktu keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - Maks. percobaan handshake</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Ukuran sampah paket inisiasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Ukuran sampah paket respons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - Ukuran sampah paket Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Ukuran sampah paket transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Magic header paket inisiasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Magic header paket respons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Magic header paket underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Magic header paket transport</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>Pengaturan CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU harus antara 576 dan 65535</translation>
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
        <translation>Pengaturan server</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - Jumlah paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - Ukuran minimum paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - Ukuran maksimum paket sampah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Ukuran sampah paket inisiasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Ukuran sampah paket respons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - Ukuran sampah paket cookie reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Ukuran sampah paket transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Magic header paket inisiasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Magic header paket respons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Magic header paket underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Magic header paket transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - Sampah khusus 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - Sampah khusus 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - Sampah khusus 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - Sampah khusus 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - Sampah khusus 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - Tambahan padding konten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - Ganti kunci setelah waktu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - Batas waktu ganti kunci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - Tolak setelah waktu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Batas waktu keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - Maks. percobaan handshake</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>Nilai kolom H1-H4 harus unik</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>Nilai kolom S1 + ukuran pesan inisiasi (148) tidak boleh sama dengan S2 + ukuran pesan respons (92) + S3 + ukuran cookie reply (64) + S4 + ukuran paket transport (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>Pengaturan CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>Subnet alamat VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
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
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>Pengaturan OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Subnet alamat VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>Protokol jaringan</translation>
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
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>Negosiasi enkripsi otomatis</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>Cipher</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>Autentikasi TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>Blokir permintaan DNS di luar VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>Perintah konfigurasi klien tambahan</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>Perintah:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>Perintah konfigurasi server tambahan</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>Hapus %1 dari server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>Tidak dapat menghapus kontainer yang aktif</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>Pengaturan %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>Tampilkan opsi koneksi</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>Opsi koneksi %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>Pengaturan WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU harus antara 576 dan 65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>Pengaturan server</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>Pengaturan WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Subnet alamat VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>Untuk aplikasi yang memerlukan QUIC. Browser mungkin berhenti memuat.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision hanya tersedia dengan transport RAW (TCP) dan keamanan TLS atau Reality.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>Keamanan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Tidak ada</translation>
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
        <translation>REALITY tidak didukung dengan transport mKCP. Gunakan &quot;Tidak ada&quot; atau TLS.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>Sidik jari</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>Nama server (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Masukkan alamat IP atau nama domain yang valid</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>Buat ulang XRay dengan kunci baru?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>Pengaturan XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>Selengkapnya tentang pengaturan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>Keamanan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>Reset pengaturan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>Reset pengaturan?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>Semua pengaturan XRay akan dikembalikan ke default.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>Pengaturan dikembalikan ke default. Ketuk &quot;Simpan&quot; untuk menerapkannya di server.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>Simpan konfigurasi XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>Konfigurasi disimpan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>Buka konfigurasi XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>Konfigurasi berhasil diimpor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>Gagal mengimpor konfigurasi</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>Konfigurasi XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>Buat konfigurasi dari pengaturan saat ini</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>Ekspor pengaturan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>Impor pengaturan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>Dalam format JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>Belum ada konfigurasi tersimpan.
Buat dari pengaturan saat ini.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>Terapkan konfigurasi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>Ekspor konfigurasi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>Hapus konfigurasi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>Hapus konfigurasi?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Pengguna mahir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>Pengaturan mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>Interval waktu transmisi (ms). Rentang valid: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Kapasitas uplink (MB/s). Maksimum: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Kapasitas downlink (MB/s). Maksimum: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>Ukuran paket maksimum dalam byte. Rentang: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>Pengali jendela kemacetan. Minimum: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>Jendela kirim dalam byte. Tidak boleh lebih kecil dari mtu. Biarkan kosong agar Xray yang menentukan.</translation>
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
        <translation>Host</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Masukkan alamat IP atau nama domain yang valid</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>Jalur</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>Nonaktifkan header gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>Nonaktifkan header SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>Sesi &amp; urutan</translation>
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
        <translation>Tempat data unggahan dibawa dalam permintaan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>Pembentukan lalu lintas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>Ukuran potongan uplink dalam byte. Maksimum: 2147483647. 0 = nonaktif.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>Maks. POST dalam buffer. Rentang: 0–2147483647.</translation>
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
        <translation>Padding dan multiplexing</translation>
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
        <translation>Aktif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Nonaktif</translation>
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
        <translation>Rentang</translation>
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
        <translation>Default</translation>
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
        <translation>Atur maxConcurrency atau maxConnections, jangan keduanya</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>Periode keep-alive HTTP. Bilangan bulat, boleh negatif.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>Layanan DNS terinstal di server Anda dan hanya dapat diakses melalui VPN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>Alamat DNS sama dengan alamat server Anda. Anda dapat mengatur DNS di pengaturan, pada tab koneksi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Hapus %1 dari server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>Tidak dapat menghapus CorvaneDNS dari server yang sedang berjalan</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Pengaturan terkunci: koneksi habis waktu (kode kesalahan %1). Buka ulang halaman untuk mencoba lagi.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>Tag proxy harus tepat 32 karakter heksadesimal (0-9, A-F), atau biarkan kosong.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>Masukkan nama domain yang valid</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>Masukkan alamat IPv4 yang valid</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>IP internal NAT: masukkan alamat IPv4 yang valid</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Tautan koneksi Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>Baca selengkapnya tentang pengaturan ini</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Gunakan tautan koneksi Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>Salin</translation>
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
        <translation>Disalin</translation>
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
        <translation>Atau masukkan detail proxy secara manual.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>Host</translation>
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
        <translation>Cara melakukannya</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>Hapus %1 dari server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Proxy akan dihentikan dan semua pengguna akan kehilangan akses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Server tidak dapat dijangkau — pengaturan tidak tersedia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>Secret dasar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>Belum dibuat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>Buat secret baru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>Buat secret baru?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>Semua tautan koneksi yang ada akan berhenti berfungsi. Pengguna akan memerlukan tautan baru.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>Buat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>Host publik / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>Biarkan kosong untuk memakai IP server secara otomatis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>Akan disimpan sebagai %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ Ini menggantikan IP server dalam tautan koneksi. Pastikan host/domain ini mengarah ke server Anda.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>Port server</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS mungkin tidak berfungsi pada port selain 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>Pilih saluran promosi dengan %1; tag adalah 32 karakter heksadesimal dari pesan bot, atau kosong.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>Tag saluran promosi (opsional)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 karakter heksadesimal dari %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>Tag proxy harus tepat 32 karakter heksadesimal (0-9, A-F).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>Tag proxy harus tepat 32 karakter heksadesimal (0-9, A-F). Biarkan kosong jika tidak dipakai.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>Dapatkan tag dari</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>Mode transport</translation>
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
        <translation>MTProto standar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>Domain FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>Domain dikodekan ke dalam secret klien FakeTLS (ee + base_secret + hex(domain)). Domain harus mendukung HTTPS / TLS 1.3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ Mengubah domain akan membatalkan semua tautan koneksi FakeTLS yang pernah diterbitkan.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>Secret tambahan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>Tambahkan secret ekstra agar migrasi dapat bertahap tanpa memutus pengguna yang ada.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>Tautan web</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>Tautan aplikasi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>Tambah secret lain</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>Mode worker</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>Dalam mode FakeTLS, jumlah worker otomatis diatur ke 0.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>Jumlah worker</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>IP internal</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>Muat ulang diagnostik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>Port publik dapat dijangkau</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Upstream Telegram dapat dijangkau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>Klien terhubung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>Konfigurasi terakhir dimuat ulang</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>Endpoint statistik</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>Memuat ulang…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>Ketuk ↻ untuk memuat ulang diagnostik</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>Jika Anda mengubah pengaturan, tautan koneksi proxy akan berubah. Tautan lama akan berhenti berfungsi.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>Pengaturan MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>Tidak ada koneksi internet. Sambungkan ke internet untuk mengubah pengaturan MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy dimulai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy dihentikan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>Pasang MTProxy terlebih dahulu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>Tautan koneksi MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>Hapus MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>Aktifkan MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>Aktifkan MTProxy untuk mengubah pengaturan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>Secret baru disimpan. Secret akan diterapkan saat MTProxy dimulai.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>Server berada di balik NAT / Docker bridge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>Aktifkan jika server Anda tidak dapat diakses langsung dari internet, misalnya Docker atau jaringan privat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>IP eksternal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>IP eksternal NAT: masukkan alamat IPv4 yang valid</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>Untuk memasang folder SFTP jarak jauh sebagai drive lokal, lakukan langkah berikut: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. Instal WinFsp versi terbaru.&lt;br&gt;2. Instal SSHFS-Win versi terbaru.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. Instal macFUSE versi terbaru.&lt;br&gt;2. Instal SSHFS versi terbaru.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>Folder tidak dipasang: kunci server tidak dipercayai.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>Pengaturan berhasil diperbarui</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>Pengaturan SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>Pasang folder di perangkat</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>Petunjuk lengkap</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Port harus dalam rentang 1 hingga 65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>Kata sandi tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>Nama pengguna tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>Pengaturan berhasil diperbarui</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>Pengaturan SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>Ubah pengaturan koneksi</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>nama pengguna</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>kata sandi</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Pengaturan terkunci: koneksi habis waktu (kode kesalahan %1). Buka ulang halaman untuk mencoba lagi.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>Tidak ada koneksi internet. Sambungkan ke internet untuk mengubah pengaturan TProxy.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Masukkan email yang valid untuk sertifikat TLS</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy dimulai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy dihentikan</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>Pengaturan TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Baca selengkapnya tentang proxy WEB Telegram</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Gunakan tautan proxy WEB Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>Atur nama host terlebih dahulu</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Tautan koneksi Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>Tautan proxy WEB TProxy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>Atau masukkan detail proxy secara manual.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Cara melakukannya</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>Memerlukan klien Telegram yang mendukung WEB (uji konsep Desktop). Tautan MTProxy klasik tidak akan berfungsi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>Hapus TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Hapus %1 dari server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Proxy akan dihentikan dan semua pengguna akan kehilangan akses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>Aktifkan TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>Aktifkan TProxy untuk mengubah pengaturan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Server tidak dapat dijangkau — pengaturan tidak tersedia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>Nama host</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>Akan disimpan sebagai %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>Wajib. Arahkan record DNS A ke server ini. Jangan pasang CDN di depannya.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>Email ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Digunakan oleh Caddy untuk menerbitkan sertifikat Let&apos;s Encrypt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>Mode pembawa</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>Worker MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Pengaturan Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>Tidak ada koneksi internet. Sambungkan ke internet untuk mengubah pengaturan Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt dimulai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt dihentikan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>Pasang Telemt terlebih dahulu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Tautan koneksi Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Hapus Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Aktifkan Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>Aktifkan Telemt untuk mengubah pengaturan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>Secret baru disimpan. Secret akan diterapkan saat Telemt dimulai.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>Atur IP publik secara manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>Secara default proxy mendeteksi IP publiknya sendiri. Aktifkan untuk menggantinya secara manual, misalnya saat server berada di balik NAT / Docker bridge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>IP publik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>IP publik: masukkan alamat IPv4 yang valid</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>Pengaturan berhasil diperbarui</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Pengaturan situs Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>Alamat situs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>Gunakan &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; untuk membuka alamat ini.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>Setelah situs onion dibuat, jaringan Tor memerlukan beberapa menit agar situs dapat digunakan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>Saat mengonfigurasi WordPress, atur alamat onion ini sebagai domain.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>Berita &amp; notifikasi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>Cadangan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>Tentang VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>Konsol pengembang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>Tutup aplikasi</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>Anda sudah memakai VadevodIVE versi terbaru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>Gagal memeriksa pembaruan</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Dukung Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane adalah aplikasi gratis dan sumber terbuka. Anda dapat mendukung pengembangnya jika menyukainya.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Grup Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>Untuk membahas fitur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>Bot dukungan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>Untuk bantuan terkait aplikasi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>Untuk ulasan dan laporan bug</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>Lihat kode sumber</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>Kunjungi situs resmi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>Salin versi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>Memeriksa...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>Tidak dapat mengganti lokasi server saat sedang mencoba terhubung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>Tidak dapat mengganti lokasi server saat ada koneksi aktif</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Anda sudah memiliki %1 lokasi favorit. Hapus salah satunya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>Informasi layanan</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>Langganan berakhir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>Langganan segera berakhir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>Perpanjang langganan</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Tidak dapat melepaskan tautan perangkat saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Tidak dapat melepaskan tautan perangkat saat proxy lokal berjalan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Yakin ingin melepaskan tautan perangkat ini?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>Muat ulang konfigurasi API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>Perangkat akan dilepaskan dari langganan Anda. Anda dapat menautkannya kembali kapan saja dengan menekan &quot;%1&quot; di pengaturan langganan pada perangkat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>Perangkat aktif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Kelola perangkat yang sedang terhubung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>Anda dapat menemukan ID di tab Dukungan atau, untuk versi aplikasi lama, dengan mengetuk &apos;+&apos; lalu tiga titik di bagian atas halaman.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (perangkat ini)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>Tag dukungan: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>Terakhir diperbarui: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>Cara terhubung di perangkat lain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Panduan penyiapan di situs Corvane</translation>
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
        <translation>Router</translation>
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
        <translation>Simpan konfigurasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>File konfigurasi (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>File konfigurasi disimpan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>Konfigurasi telah dicabut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>Buat file konfigurasi %1 baru?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>File konfigurasi sebelumnya tidak akan berfungsi lagi dan tidak dapat digunakan untuk terhubung</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>Cabut file konfigurasi %1 saat ini?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>Anda sudah memiliki %1 lokasi favorit. Hapus salah satunya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>File konfigurasi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>Untuk penyiapan router atau aplikasi CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>Konfigurasi baru tersedia untuk beberapa lokasi. Kami sarankan untuk memperbarui file</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>Unduh file konfigurasi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>Opsi file konfigurasi</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>File konfigurasi %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>Buat file konfigurasi baru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>File yang dibuat sebelumnya akan berhenti berfungsi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>Cabut file konfigurasi saat ini</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>Digunakan oleh server lain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>Berjalan: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>Muat ulang konfigurasi API?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>Tidak dapat memuat ulang konfigurasi API saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Yakin ingin melepaskan tautan perangkat ini?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>Muat ulang konfigurasi API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>Perangkat akan dilepaskan dari langganan Anda. Anda dapat menautkannya kembali kapan saja dengan menekan &quot;%1&quot; di pengaturan langganan pada perangkat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Tidak dapat melepaskan tautan perangkat saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Tidak dapat melepaskan tautan perangkat saat proxy lokal berjalan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>Hapus dari aplikasi?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Tidak dapat menghapus server saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>Tidak dapat menghapus server saat proxy lokal berjalan</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>Langganan berakhir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>Langganan segera berakhir</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>Perpanjang langganan</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>Status langganan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>Berlaku hingga</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>Koneksi aktif</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>Konfigurasi untuk beberapa negara telah diperbarui. Unduh dan instal file konfigurasi yang baru</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>Proxy lokal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>Kunci langganan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>Untuk terhubung di perangkat lain</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>File konfigurasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>Kelola file konfigurasi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>Perangkat aktif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Kelola perangkat yang sedang terhubung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>Cara terhubung di perangkat lain</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>Lepaskan tautan perangkat ini</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>Hapus dari aplikasi</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>Simpan konfigurasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>File konfigurasi (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>File konfigurasi disimpan</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>Kunci koneksi %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>Salin kunci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>Simpan kunci sebagai file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>Tampilkan teks kunci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>Kunci langganan %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Untuk membaca kode QR di aplikasi Corvane, ketuk + di menu utama → &apos;Kode QR&apos;</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>Tim dukungan teknis kami siap membantu Anda kapan saja</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>Email tagihan &amp; pesanan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>Tag dukungan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Tidak dapat mengubah pengaturan split tunneling saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>Split tunneling aplikasi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>Melalui VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Langsung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>Aplikasi dalam daftar tidak akan memakai VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>Hanya aplikasi dalam daftar yang akan memakai VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>Hapus %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>nama aplikasi</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>Mulai otomatis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>Jalankan aplikasi setiap kali perangkat dinyalakan</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>Sambung otomatis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>Sambungkan ke VPN saat aplikasi dibuka</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>Mulai diminimalkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>Jalankan aplikasi dalam keadaan diminimalkan (berfungsi jika mulai otomatis aktif)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>Notifikasi berita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>Tampilkan ikon notifikasi untuk berita yang belum dibaca</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>Periksa versi aplikasi baru saat dijalankan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>Pencatatan log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>Reset pengaturan dan hapus semua data dari aplikasi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>Reset pengaturan dan hapus semua data dari aplikasi?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>Semua pengaturan akan dikembalikan ke default. Semua layanan VadevodIVE yang terinstal tetap ada di server.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>Tidak dapat mereset pengaturan saat koneksi aktif</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>File cadangan (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>Simpan file cadangan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>File cadangan disimpan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>Buka file cadangan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>Impor pengaturan dari file cadangan?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>Semua pengaturan saat ini akan direset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>Tidak dapat memulihkan pengaturan cadangan saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>Cadangkan konfigurasi Anda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>Anda dapat menyimpan pengaturan ke file cadangan untuk memulihkannya saat menginstal aplikasi berikutnya.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>Cadangan akan berisi kata sandi dan kunci privat semua server yang ditambahkan ke VadevodIVE. Simpan informasi ini di tempat yang aman.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>Buat cadangan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Pulihkan dari cadangan</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>Gunakan CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>Jika CorvaneDNS terinstal di server</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>Saat CorvaneDNS tidak digunakan atau tidak terinstal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>Split tunneling situs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>Memungkinkan Anda memilih situs yang dibuka melalui VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>Memblokir koneksi jaringan tanpa VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>DNS utama tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>Pengaturan disimpan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>Kembalikan pengaturan DNS default?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>Pengaturan telah direset</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>Server default tidak mendukung DNS kustom</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>Jika CorvaneDNS tidak digunakan atau tidak terinstal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS utama</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS sekunder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>Kembalikan default</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Simpan</translation>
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
        <translation>Pengaturan KillSwitch tidak dapat diubah saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>Aktifkan agar lalu lintas jaringan selalu melewati tunnel VPN yang aman, sehingga IP dan kueri DNS Anda tidak bocor jika koneksi terputus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>KillSwitch lunak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>Akses internet diblokir jika VPN terputus secara tak terduga</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>Pengecualian DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>Server DNS dalam daftar ini tetap dapat diakses saat KillSwitch aktif.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>File alamat (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>Buka file alamat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>Simpan alamat</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>Pengecualian DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>Server DNS dalam daftar ini tetap dapat diakses saat KillSwitch aktif</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>Hapus %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>Alamat IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>Impor / ekspor alamat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>Tambahkan alamat impor ke yang sudah ada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>Ganti daftar alamat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>Simpan daftar alamat</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>Port wajib diisi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>Port harus antara %1 dan %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>Port %1 sudah dipakai di perangkat ini. Pilih port lain</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>Port disimpan: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>Proxy lokal hanya tersedia untuk Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>Tidak dapat menentukan server saat ini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>Proxy lokal sudah aktif untuk server lain</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>Gagal mengaktifkan proxy lokal. Periksa port (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>Proxy lokal dihentikan</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>Port %1 sedang dipakai — port bebas %2 dipilih</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN nonaktif. Proxy lokal berjalan: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>Proxy lokal berjalan: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>Proxy lokal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>Beberapa aplikasi, misalnya ekstensi browser, dapat memakai layanan premium melalui proxy ini, bukan melalui VPN. Hanya VPN atau proxy lokal yang dapat aktif pada satu waktu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>Proxy lokal sudah berjalan untuk &quot;%1&quot;. Matikan di sana untuk memakainya dengan server ini</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>Pelajari lebih lanjut</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>Alamat dan port</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>Disalin: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>File log (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>File log disimpan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Gagal menyimpan log. Coba lagi nanti</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>Belum ada log</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>File arsip (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>Bersihkan semua log?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>Log aplikasi dan tunnel akan dihapus dari perangkat dan tidak dapat dipulihkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>Log telah dibersihkan</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>File log disimpan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Gagal menyimpan log. Coba lagi nanti</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>Pencatatan log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>Log membantu tim dukungan menemukan masalah</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>Rekam log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>Perekaman berhenti setelah 14 hari dan log dihapus</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>Peristiwa koneksi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>Peristiwa aplikasi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>Simpan semua log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>Arsip .zip berisi kedua log</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>Bersihkan semua log</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>Berita &amp; notifikasi</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>Tidak dapat memulai ulang server saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>Semua kontainer terinstal telah ditambahkan ke aplikasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>Tidak ditemukan kontainer terinstal yang baru</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>Beberapa pembaruan, seperti kernel baru, baru berlaku setelah dimulai ulang. Mulai ulang server sekarang?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>Mulai ulang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>Nanti saja</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>Periksa server untuk layanan Corvane yang pernah diinstal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>Tambahkan ke aplikasi jika belum ditampilkan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>Perbarui paket server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>Instal pembaruan sistem dengan manajer paket distribusi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>Perbarui paket di server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>Pembaruan dapat memakan waktu beberapa menit. Layanan Corvane di server mungkin dimulai ulang sebentar. Server tidak akan dimulai ulang.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>Memperbarui paket di %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>Ini dapat memakan waktu beberapa menit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>Mulai ulang server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>Mulai ulang server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>Proses mulai ulang dapat memakan waktu sekitar 30 detik. Yakin ingin melanjutkan?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>Hapus server dari aplikasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>Hapus server dari aplikasi?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>Semua layanan VadevodIVE yang terinstal tetap ada di server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>Tidak dapat menghapus server saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>Bersihkan server dari perangkat lunak Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>Bersihkan server dari perangkat lunak Corvane?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>Tidak dapat membersihkan server dari perangkat lunak Corvane saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>Lupakan kunci server yang tersimpan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>Hanya setelah server dibangun ulang atau kunci SSH-nya diganti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Lupakan kunci server yang tersimpan?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>Kunci yang ditunjukkan server pada koneksi berikutnya akan dipercaya dan disimpan. Lakukan ini hanya jika Anda tahu mengapa kunci server berubah.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>Lupakan</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>Pengelolaan</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>Nama server</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>Pengaturan %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>Protokol ini tidak lagi didukung.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 sudah usang dan tidak memiliki peningkatan keamanan terbaru, tetapi tetap berfungsi. Disarankan beralih ke CorvaneWG 3.1 dengan memasang kontainer baru di server untuk keamanan protokol yang lebih kuat</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>Pengaturan koneksi %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>Klik tombol &quot;Sambungkan&quot; untuk membuat konfigurasi koneksi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>Pengaturan server %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>Bersihkan profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>Bersihkan profil %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>Konfigurasi koneksi hanya akan dihapus untuk perangkat ini</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>Tidak dapat membersihkan profil %1 saat ada koneksi aktif</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Hapus %1 dari server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>Tidak dapat menghapus kontainer yang aktif</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>File situs (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Tidak dapat mengubah pengaturan split tunneling saat koneksi aktif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>Server default tidak mendukung fungsi split tunneling</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>Buka file situs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>Simpan situs</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>Split tunneling</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>Melalui VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Langsung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>Alamat dalam daftar tidak akan diakses melalui VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>Hanya situs dalam daftar ini yang diakses melalui VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>Hapus %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>situs atau IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>Opsi tambahan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>Tambahkan situs impor ke yang sudah ada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>Ganti daftar situs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>Simpan daftar situs</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>Bersihkan daftar situs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>Bersihkan daftar situs?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>Semua situs akan dihapus dari daftar.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>Fitur gratis</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>Mulai uji coba gratis %n hari</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>Berlangganan — %1 untuk %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>Coba gratis selama %n hari</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>Ganti paket</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>Fitur Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN dari Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>Pilih layanan VPN yang sesuai kebutuhan Anda.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>Masukkan alamat email yang valid</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>Buat akun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>Untuk mengelola langganan Anda</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>Kami akan membuat akun untuk langganan uji coba Anda dan mengirim informasi penting tentang langganan ke alamat email ini</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>Buka file cadangan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>File cadangan (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>Buka file konfigurasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>File konfigurasi (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>File log (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>File log disimpan</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>Tempel kunci, tambahkan file konfigurasi, atau pindai kode QR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>Tempel kunci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>Opsi koneksi lainnya</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN dari Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>Cara termudah untuk terhubung ke VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN di server sendiri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>Siapkan Corvane VPN di server Anda sendiri</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Pulihkan dari cadangan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>File dengan pengaturan koneksi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>Kode QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>Saya belum punya apa-apa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Situs Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>Aktifkan log</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>Ekspor log klien</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>Tag dukungan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>Alamat IP tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>Login tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>Kata sandi/kunci privat tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>Konfigurasikan server Anda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>Anda memerlukan kredensial server. Masukkan IP dan kata sandi server</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>Alamat IP server [:port]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>Nama pengguna SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>Kata sandi atau kunci privat SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>Persyaratan kunci SSH: jenis kunci yang didukung adalah ED25519 dan RSA dalam format PEM. Tempel kunci privat beserta baris BEGIN/END. Jika kunci Anda tidak berfungsi, buat kunci yang kompatibel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>Belum punya server?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - server VPN tanpa pengaturan rumit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>Cara menjalankan server VPN Anda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>Tempat mendapatkan data koneksi, petunjuk langkah demi langkah untuk membeli VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>Semua data yang Anda masukkan dijaga kerahasiaannya dan tidak akan dibagikan atau diungkapkan kepada Corvane atau pihak ketiga mana pun</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>Pilih jenis instalasi</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>Pilih protokol VPN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>Lewati penyiapan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Biasanya tidak lebih dari 5 menit</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>Server ini sudah ditambahkan ke aplikasi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane mendeteksi bahwa server Anda sedang sibuk menginstal perangkat lunak lain. Instalasi Corvane akan dijeda hingga server selesai menginstal perangkat lunak lain</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>Menginstal</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>Batalkan instalasi</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Masukkan email yang valid untuk sertifikat TLS</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Port harus dalam rentang 1 hingga 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>Menginstal %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>Selengkapnya</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>Protokol jaringan</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>Nama host</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>Akan disimpan sebagai %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>Email ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>Memerlukan record DNS A serta port 443 (HTTPS) dan 80 (ACME) yang bebas dan dapat dijangkau dari internet. Jika salah satu port sibuk atau diblokir, proxy tidak akan berfungsi. Tautan MTProxy Telegram klasik tidak akan berfungsi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>Instal</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>Protokol VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>Pilih yang paling penting bagi Anda. Nanti Anda dapat menginstal protokol lain dan layanan tambahan, seperti proxy DNS dan SFTP.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>Arahkan kamera ke kode QR dan tahan beberapa detik. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>Mari mulai</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>Kunci koneksi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>Baris yang diawali vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>Koneksi baru</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>Ciutkan konten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>Tampilkan konten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>Aktifkan obfuskasi WireGuard. Ini berguna jika WireGuard diblokir oleh penyedia Anda.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>Gunakan kode koneksi hanya dari sumber tepercaya. Kode dari sumber publik mungkin dibuat untuk menyadap data Anda.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>Sambungkan</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>Tanggal dibuat: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>Handshake terakhir: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>Data diterima: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>Data dikirim: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>IP yang diizinkan: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>Cabut</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>Nama klien</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>Kolom ini tidak boleh kosong</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>Untuk aplikasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>Simpan konfigurasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>Format asli OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>Simpan konfigurasi OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>Format asli WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>Simpan konfigurasi WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>Format asli CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>Simpan konfigurasi CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>Format asli XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>Simpan konfigurasi XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>Cabut konfigurasi pengguna - %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>Pengguna tidak akan dapat terhubung ke server Anda lagi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>Koneksi ke %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>File pengaturan koneksi ke %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>Konfigurasi dicabut</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>Bagikan akses VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>Bagikan akses VPN tanpa kemampuan mengelola server</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>Klien baru</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>Format koneksi</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>Bagikan akses penuh ke server dan VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>Gunakan untuk perangkat Anda sendiri, atau bagikan kepada orang yang Anda percayai untuk mengelola server.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>Simpan konfigurasi VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>File konfigurasi (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>Salin string konfigurasi</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>Tampilkan pengaturan koneksi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Untuk membaca kode QR di aplikasi Corvane, ketuk + di menu utama → &apos;Kode QR&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>Konfigurasi ini terlalu besar untuk kode QR. Bagikan file atau salin pengaturan koneksi sebagai gantinya.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>Akses ke %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>File pengaturan akses ke %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>Akses penuh ke server dan VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>Kami sarankan akses penuh ke server hanya dipakai untuk perangkat tambahan milik Anda sendiri.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>Jika Anda membagikan akses penuh kepada orang lain, mereka dapat menghapus dan menambah protokol serta layanan di server, sehingga VPN tidak berfungsi dengan benar bagi semua pengguna. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Lupakan kunci server yang tersimpan?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>Lupakan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>Pencatatan log dinonaktifkan setelah 14 hari, file log telah dihapus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>Pengaturan dipulihkan dari file cadangan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>Pencatatan log aktif. Pencatatan berhenti sendiri setelah 14 hari, lalu semua file log dihapus.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>Selesai. Instal pembaruan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>Pembaruan tidak dapat diunduh. Unduh secara manual dari %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>Belum ada catatan rilis</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>Ditingkatkan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>Diperbaiki</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>Mengunduh pembaruan...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>Instal pembaruan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>Perbarui aplikasi</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>Frasa sandi kunci privat</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Tidak dapat mengubah pengaturan saat ada koneksi aktif</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>Simpan pengaturan?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>Hanya pengaturan untuk perangkat ini yang akan diubah</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>Kode kesalahan: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (versi 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (versi 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (versi 1.5)</translation>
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
        <translation>REALITY adalah protokol inovatif yang dikembangkan oleh pembuat XRay, dirancang khusus untuk melawan sensor internet tingkat tinggi. REALITY mengenali sistem sensor saat handshake TLS dan mengalihkan lalu lintas mencurigakan secara mulus ke situs sah seperti www.wikipedia.org sambil menyajikan sertifikat TLS asli. Dengan begitu, lalu lintas VPN menyatu dengan lalu lintas web biasa tanpa konfigurasi khusus.
Berbeda dengan protokol lama seperti VMess, VLESS, dan XTLS-Vision, REALITY memiliki mekanisme bawaan pendeteksi &quot;kawan atau lawan&quot; yang efektif melindungi dari DPI dan metode analisis lalu lintas lainnya.

Fitur:
* Tahan terhadap active probing dan deteksi DPI
* Tidak perlu konfigurasi khusus untuk menyamarkan lalu lintas
* Sangat efektif di wilayah dengan sensor ketat
* Konsumsi baterai minimal
* Bekerja melalui protokol TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>Protokol CorvaneWG akan diinstal. Protokol ini memberikan kecepatan koneksi tinggi dan kestabilan bahkan dalam kondisi jaringan paling sulit.</translation>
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
        <translation>Situs di jaringan Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>Layanan berbagi file SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>Server proxy SOCKS5</translation>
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
        <translation>CorvaneWG adalah protokol khusus dari Corvane berbasis WireGuard. Protokol ini memberikan kecepatan koneksi tinggi dan kestabilan bahkan dalam kondisi jaringan paling sulit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - protokol VPN populer dengan performa tinggi, kecepatan tinggi, dan konsumsi daya rendah.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN adalah protokol VPN paling populer dengan opsi konfigurasi yang fleksibel. Protokol ini memakai protokol keamanannya sendiri dengan SSL/TLS untuk pertukaran kunci.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>Protokol ini tidak lagi didukung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - Protokol modern yang stabil, sedikit lebih cepat dari yang lain, memulihkan koneksi setelah sinyal hilang. Didukung secara bawaan di Android dan iOS versi terbaru.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay dengan REALITY menyamarkan lalu lintas VPN sebagai lalu lintas web dan melindungi dari active probing. Sangat sulit dideteksi dan menawarkan kecepatan tinggi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>Pasang situs WordPress di jaringan Tor dengan dua klik.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>Ganti server DNS saat ini dengan milik Anda sendiri. Ini akan meningkatkan privasi Anda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>Buat brankas file di server Anda untuk menyimpan dan mentransfer file dengan aman.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Server proxy Telegram MTProto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Proxy Telegram MTProto (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Proxy WEB Telegram (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN adalah salah satu protokol VPN paling populer dan andal. Protokol ini memakai enkripsi SSL/TLS, mendukung beragam perangkat dan sistem operasi, serta terus dikembangkan oleh komunitas karena bersifat sumber terbuka. OpenVPN memberikan keseimbangan yang baik antara kecepatan dan keamanan, tetapi mudah dikenali oleh sistem DPI sehingga rentan diblokir.

Fitur:
* Tersedia di semua platform VadevodIVE
* Konsumsi baterai normal di perangkat seluler
* Kustomisasi fleksibel untuk berbagai perangkat dan OS
* Bekerja melalui protokol TCP maupun UDP</translation>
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
        <translation>WireGuard adalah protokol VPN modern dan ringkas yang menawarkan koneksi stabil dan performa sangat baik di semua perangkat. Protokol ini memakai pengaturan enkripsi tetap, sehingga latensinya lebih rendah dan kecepatan transfer datanya lebih tinggi dibanding OpenVPN. Namun, WireGuard mudah dikenali oleh sistem DPI karena tanda paketnya yang khas, sehingga rentan diblokir.

Fitur:
* Tersedia di semua platform VadevodIVE
* Konsumsi daya rendah di perangkat seluler
* Konfigurasi minimal
* Mudah dideteksi oleh sistem DPI (rentan diblokir)
* Bekerja melalui protokol UDP</translation>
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
        <translation>CorvaneWG adalah protokol VPN modern berbasis WireGuard yang memadukan arsitektur sederhana dengan performa tinggi di semua perangkat. Protokol ini mengatasi kelemahan utama WireGuard (mudah dideteksi oleh sistem DPI) dengan teknik obfuskasi canggih, sehingga lalu lintas VPN tidak dapat dibedakan dari lalu lintas internet biasa.

CorvaneWG adalah pilihan tepat bagi yang menginginkan koneksi VPN cepat dan tersamar.

Fitur:
* Tersedia di semua platform VadevodIVE
* Konsumsi baterai rendah di perangkat seluler
* Pengaturan minimal
* Tidak terdeteksi oleh sistem analisis lalu lintas (DPI)
* Bekerja melalui protokol UDP</translation>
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
        <translation>IKEv2, dipadukan dengan enkripsi IPSec, adalah protokol VPN yang modern dan andal. Protokol ini cepat tersambung kembali saat berpindah jaringan atau perangkat, sehingga ideal untuk lingkungan jaringan yang dinamis. Meskipun memberikan keamanan dan kecepatan yang baik, protokol ini mudah dikenali oleh sistem DPI dan rentan diblokir.

Fitur:
* Di VadevodIVE hanya tersedia di Windows
* Konsumsi baterai rendah di perangkat seluler
* Konfigurasi minimal
* Dapat dideteksi oleh sistem analisis DPI (mudah diblokir)
* Bekerja melalui protokol UDP (port 500 dan 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>Layanan DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>Setelah instalasi, Corvane akan membuat

 penyimpanan file di server Anda. Anda dapat mengaksesnya dengan
 FileZilla atau klien SFTP lain, serta memasang disk di perangkat untuk mengaksesnya
 langsung dari perangkat Anda.

Informasi lebih lengkap dapat
 ditemukan di bagian dukungan pada &quot;Membuat penyimpanan file SFTP&quot;. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Server proxy Telegram MTProto. Memungkinkan klien Telegram terhubung melalui server Anda dengan protokol MTProto. Mendukung mode FakeTLS untuk melewati pemblokiran berbasis DPI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Proxy Telegram MTProto berbasis Telemt (Rust). Mendukung mode secure dan TLS fronting dengan penyamaran lalu lintas opsional.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Proxy WEB Telegram. Klien terhubung melalui HTTPS ke sebuah nama host; server meneruskan lalu lintas ke MTProxy resmi. Memerlukan domain, port 80 dan 443, serta aplikasi Telegram yang mendukung WEB.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>Tidak ada kesalahan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>Kesalahan tidak diketahui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>Fungsi belum diterapkan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>Layanan latar belakang tidak berjalan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>Protokol yang dipilih tidak didukung di platform ini</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>Pengaturan tidak dapat disimpan; pengaturan tetap seperti sebelumnya.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>Pemeriksaan server gagal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>Port server sudah dipakai. Periksa perangkat lunak lain</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>Kesalahan server: kontainer Docker tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>Kesalahan server: Docker gagal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>Instalasi dibatalkan oleh pengguna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>Pengguna bukan anggota grup sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>Kesalahan server: kesalahan manajer paket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>Paket sudo tidak terinstal di server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>Direktori home pengguna server tidak dapat diakses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>Tindakan tidak diizinkan di sudoers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>Kata sandi pengguna diperlukan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Kesalahan Docker: runc tidak berfungsi di cgroups v2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>Kesalahan server: titik mount cgroup tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Kesalahan Docker: batas laju pull telah tercapai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>Kesalahan server: kernel Linux terlalu lama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>Kesalahan server: konfigurasi server XRay tidak valid atau tidak dapat dibaca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>Kesalahan server: server XRay tidak memiliki klien VLESS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>Kesalahan server: gagal membaca kunci XRay Reality dari server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>Kesalahan server: runtime kontainer default yang tersedia untuk server ini tidak didukung.
 Instal Docker Engine di server secara manual lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>Kesalahan runtime kontainer: layanan runtime kontainer tidak berjalan.
 Periksa layanan runtime kontainer di server, atau tunggu sekitar satu menit lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>Kesalahan server: kunci XRay yang tersimpan di server tidak dapat dipertahankan. Pengaturan tidak diubah, jadi konfigurasi yang ada tetap berfungsi. Pastikan server dapat dijangkau lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>Kesalahan server: sertifikat TLS tidak dapat dibuat di server XRay. Pengaturan sebelumnya tidak diubah. Coba lagi, atau gunakan Reality.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>Kesalahan server: XRay menolak konfigurasi baru. Tidak ada yang diubah, server tetap berjalan dengan pengaturan sebelumnya.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>Kesalahan server: XRay tidak dapat dimulai dengan konfigurasi baru. Pengaturan sebelumnya dipulihkan dan server kembali berjalan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>Kesalahan server: XRay tidak menerima koneksi dan konfigurasi sebelumnya tidak dapat dipulihkan. Server perlu diperiksa: periksa melalui SSH, atau instal ulang protokol.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>Kesalahan server: volume data sebelumnya tidak dapat dihapus. Menginstal di atasnya akan memakai ulang kunci lama, sehingga konfigurasi yang ingin Anda cabut tetap berfungsi. Periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>Kesalahan server: XRay tidak dapat membuat kuncinya di server. Periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>Kontainer XRay lama tidak mau berjalan, sehingga kuncinya tidak dapat dipertahankan. Menerapkan pengaturan ini akan membuat ulang kontainer dengan kunci baru, dan semua konfigurasi yang ada akan berhenti berfungsi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>Pengaturan tidak dikirim: port harus berupa angka antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>Pengaturan tidak dikirim: subnet alamat VPN harus berupa alamat IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>Pengaturan tidak dikirim: nama host atau domain hanya boleh berisi huruf, angka, tanda hubung, dan titik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>Pengaturan tidak dikirim: host publik harus berupa nama host atau alamat IP yang dapat dijangkau perangkat lain</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>Pengaturan tidak dikirim: parameter paket sampah atau magic header harus berupa angka atau rentang, misalnya 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>Pengaturan tidak dikirim: alamat email tidak valid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>Kesalahan server: layanan VPN yang berjalan tidak menerima perubahan. Tidak ada yang diterbitkan; periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Kesalahan server: tidak semua kontainer dapat dihapus. Daftar di aplikasi tidak diubah; periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Kesalahan server: kontainer tidak dapat dihapus. Daftar di aplikasi tidak diubah; periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>Kesalahan server: server tidak menerima perintah mulai ulang.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>Kesalahan server: layanan tidak dapat dijalankan atau dihentikan. Statusnya di aplikasi tidak diubah.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>Kesalahan server: kontainer tidak tetap berjalan (kontainer berhenti atau terus-menerus dimulai ulang). Periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>Kesalahan server: file yang dikirim ke server tidak sampai secara utuh (apakah disk server penuh atau hanya-baca?). Tidak ada yang dimuat ulang.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>Kesalahan server: layanan VPN tidak dapat dimulai ulang setelah perubahan. Periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>Kesalahan server: sertifikat klien tidak dapat dibuat di server. Tidak ada yang diterbitkan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>Kesalahan server: runtime kontainer Docker menolak menjalankan kontainer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>Kesalahan server: tidak ada ruang tersisa di disk server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>Kesalahan server: sertifikat server atau daftar pencabutan tidak dapat diperbarui. Klien akan ditolak begitu masa berlakunya habis; periksa server lalu coba lagi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>Kesalahan server: layanan tidak berjalan di kontainernya. Pengaturan yang sedang diterapkan tidak disimpan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>Kesalahan server: langkah instalasi &quot;jaringan internal&quot; gagal: kontainer tidak dapat bergabung ke jaringan program di server. Kontainer yang belum selesai telah dihapus; periksa Docker di server dan instal ulang.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>Kesalahan server: langkah instalasi &quot;perangkat tunnel&quot; gagal: perangkat tunnel kontainer tidak dapat dibuat. Kontainer yang belum selesai telah dihapus; instal ulang.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>Kesalahan server: langkah instalasi &quot;otoritas sertifikat&quot; gagal: otoritas dan kunci server tidak dapat dibuat. Kontainer yang belum selesai telah dihapus; instal ulang.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>Kesalahan server: langkah instalasi &quot;konfigurasi&quot; gagal: file layanan tidak ditulis di kontainer. Kontainer yang belum selesai telah dihapus; instal ulang.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>Peringatan server: otoritas sertifikat server hampir habis masa berlakunya dan tidak dapat diperpanjang. Instal ulang protokol di server sebelum tanggal tersebut; setelah itu klien akan ditolak.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>Permintaan SSH ditolak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>Permintaan SSH terputus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>Kesalahan internal SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>Kunci privat atau frasa sandi tidak valid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>Format kunci privat yang dipilih tidak didukung, gunakan kunci openssh jenis ED25519 atau jenis PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>Waktu habis saat menghubungkan ke server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>Koneksi ditolak: tidak ada yang merespons di port SSH server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>Host tidak dapat dijangkau: tidak ada rute jaringan ke server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>Nama host tidak ditemukan: periksa alamat server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>Identitas server telah berubah sejak koneksi terakhir. Jika server tidak dibangun ulang, mungkin ada pihak yang menyadap koneksi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>Kesalahan SCP: kegagalan umum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>Konfigurasi OpenVPN tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>Kesalahan server manajemen OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>File program OpenVPN tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Kesalahan layanan pembantu Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>Daemon terowongan tidak menjawab: pastikan sudah terpasang dan berjalan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>Koneksi tidak tersambung tepat waktu: server VPN tidak menjawab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>Layanan latar belakang berhenti, sehingga koneksi diakhiri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>Nama server tidak dapat di-resolve: periksa koneksi jaringan dan alamat server</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>Daemon terowongan tidak dapat menyiapkan terowongan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>Layanan latar belakang tidak dapat menjalankan program VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch aktif tetapi alamat tunnel tidak dapat diketahui: koneksi diakhiri agar tidak dibiarkan tanpa perlindungan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch aktif tetapi layanan latar belakang tidak dapat mengaktifkannya: koneksi diakhiri agar tidak dibiarkan tanpa perlindungan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>Layanan latar belakang tidak menjawab tepat waktu, sehingga koneksi diakhiri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>Proses terowongan tidak menjawab tepat waktu, sehingga koneksi diakhiri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN berhenti, sehingga koneksi diakhiri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>Daemon terowongan mengakhiri koneksi sebelum koneksi terbentuk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Tidak dapat terhubung: koneksi VPN lain sedang aktif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN berhenti karena galat fatal; pesannya ada di log</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>Tidak dapat menyiapkan adaptor jaringan TAP OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>Kesalahan pool VPN: tidak ada alamat tersedia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL gagal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Mesin Xray tidak mulai atau berhenti secara tak terduga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>Pembantu perangkat terowongan (tun2socks) berhenti secara tak terduga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>Konfigurasi tidak berisi kontainer dan kredensial untuk terhubung ke server</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>Tidak dapat membuka file konfigurasi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>Protokol VPN belum terinstal.
 Silakan instal kontainer VPN terlebih dahulu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>File cadangan tidak dapat diimpor di sini. Gunakan &apos;Pulihkan dari cadangan&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>File cadangan rusak atau formatnya tidak valid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Format langganan Corvane lama ini tidak lagi didukung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>Protokol ini tidak lagi didukung. Pilih protokol lain atau hapus kontainer ini dari pengaturan server.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>Konfigurasi ini dibuat di versi aplikasi yang lebih baru dan tidak sepenuhnya didukung. Silakan perbarui aplikasi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>Konfigurasi lebih besar dari 1 MiB dan tidak diimpor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>Cadangan terlalu besar untuk dipulihkan: isinya maksimal 10.000 server dengan ukuran maksimal 64 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>Beberapa konfigurasi dari cadangan tidak dipulihkan karena memerlukan versi aplikasi yang lebih baru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>Profil OpenVPN ini tidak dapat digunakan: profil berisi baris yang tidak dijalankan oleh aplikasi ini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>File yang dirujuk profil OpenVPN ini tidak dapat digunakan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>Profil OpenVPN ini merujuk ke file di komputer ini, yang tidak lagi dibaca saat menyambungkan. Impor ulang profil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>Konfigurasi memerlukan pengaturan yang tidak didukung program ini</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>Tautan harus diawali skemanya dalam huruf kecil, seperti vless://, tanpa apa pun sebelumnya</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>Alamat server bukan alamat IP maupun nama host: impor ulang server</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>Ini file pengaturan XRay, bukan konfigurasi koneksi. Impor di halaman Konfigurasi XRay dengan &apos;Impor pengaturan&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>Kesalahan koneksi VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>Kesalahan saat mengambil konfigurasi dari API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>Konfigurasi ini sudah ditambahkan ke aplikasi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>Respons server berisi konfigurasi kosong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>Waktu respons server untuk permintaan API habis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>Terjadi kesalahan SSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>Kunci publik CGW tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>Gagal mendekripsi payload respons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>Daftar layanan yang tersedia tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>Batas konfigurasi yang diizinkan per langganan telah terlampaui</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>Silakan perbarui aplikasi untuk memakai fitur ini</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>Langganan Corvane Premium Anda telah berakhir.
 Silakan periksa email Anda untuk petunjuk perpanjangan.
 Jika Anda tidak menerima email, hubungi tim dukungan kami.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>Tidak dapat memproses pembelian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>Tidak ada langganan aktif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>Tidak ada langganan yang dibeli. Silakan beli langganan terlebih dahulu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>Alamat email ini sudah digunakan untuk mengaktifkan uji coba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>Verifikasi CAPTCHA diperlukan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA salah. Silakan coba lagi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA dimuat ulang. Silakan coba lagi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>Terlalu banyak permintaan. Silakan coba lagi nanti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>Tidak ada pembelian untuk dipulihkan. Jika Anda memiliki langganan aktif, pastikan Anda masuk dengan akun yang sama dengan yang digunakan untuk pembelian.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>Pembayaran Anda menunggu konfirmasi. Selesaikan pembayaran, lalu pulihkan langganan Anda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>Build ini tidak terhubung ke layanan hosting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>Kesalahan QFile: file tidak dapat dibuka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>Kesalahan QFile: terjadi kesalahan saat membaca file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>Kesalahan QFile: file tidak dapat diakses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>Kesalahan QFile: terjadi kesalahan yang tidak ditentukan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>Kesalahan QFile: terjadi kesalahan fatal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>Kesalahan QFile: operasi dibatalkan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>Transaksi dibatalkan oleh pengguna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>Kesalahan penagihan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Kesalahan internal Google Play, silakan coba lagi nanti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>Penagihan tidak tersedia, silakan coba lagi nanti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>Anda sudah memiliki langganan ini</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>Langganan yang diminta tidak tersedia untuk dibeli</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>Terjadi kesalahan jaringan selama operasi, silakan periksa koneksi internet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>Kesalahan internal</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>Layanan SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>URI SS terlalu pendek</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>Plugin ss %1 tidak didukung</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 melalui Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>transport %1 melalui Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>Pemisah titik dua antara metode dan kata sandi tidak ditemukan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>Pemisah @ antara kata sandi dan nama host tidak ditemukan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>Pemisah titik dua antara nama host dan port tidak ditemukan</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>Tautan tidak memuat alamat server</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>Tautan tidak memuat metode atau kata sandi</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>cipher %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>Tautan ssd tidak valid: harus diawali ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>Tautan ssd tidak valid: gagal mengurai base64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>Tautan ssd tidak valid: gagal mengurai json</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>Tautan ssd tidak valid: json: kolom %1 harus ada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>Tautan ssd tidak valid: json: kolom %1 harus bertipe &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>Tautan ssd tidak valid: json: kolom %1 harus berupa nomor port yang valid</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>Tautan ssd tidak valid: enkripsi rc4-md5 tidak didukung oleh v2ray-core</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>Tautan ssd tidak valid: json: tidak ada metode atau kata sandi</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>Tautan ssd tidak valid: json: kolom %1 harus berupa array</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>Melewati server ssd tidak valid: server harus berupa objek</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>Melewati server ssd tidak valid: kolom wajib %1 tidak ada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>Melewati server ssd tidak valid: kolom %1 harus bertipe &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>Server %1 dari langganan dilewati: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>kata sandinya bukan teks.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>tidak ada alamat atau port.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>String VMess harus diawali &apos;vmess://&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>String VMess harus berupa string base64 yang valid</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add tidak ada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id tidak ada.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>Keamanan %1 tidak didukung</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>URL vmess:// tidak valid</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>Protokol streamSettings tidak valid: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Client Hello terenkripsi (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>Tautan tidak memuat kata sandi</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>Transport %1 tidak didukung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>keamanan %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>header kamuflase pada TCP mentah (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>Tautan tidak memuat kunci publik REALITY (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>Kunci tersimpan: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>Kunci yang ditunjukkan server sekarang: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>data kosong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>data bersarang terlalu dalam atau terlalu besar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>data berakhir sebelum lengkap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>teks tak terduga di dekat posisi %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>Instal ulang sebelum %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>Klien akan ditolak mulai %1.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 tidak berjalan di kontainernya.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>Baris log terakhirnya:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>Kode QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>Tersedia di Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>Nama server</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>Daftar server DNS yang diizinkan yang tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>Server DNS yang tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>Mode perutean yang tersimpan tidak dapat dibaca; semua lalu lintas melewati VPN hingga mode dipilih.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>Daftar berita terbaca yang tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>Konfigurasi XRay yang tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>Sebuah daftar situs tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>Sebuah daftar aplikasi tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>Lokasi favorit yang tersimpan tidak dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>folder %1 tidak dapat ditulisi (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>file tidak dapat ditulis (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>disk penuh</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>File pengaturan tidak dapat dibaca seluruhnya.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 Salinan aslinya disimpan di %2; program tetap berjalan dengan data yang berhasil dibaca.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>Beberapa pengaturan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>file tidak dapat ditulis (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 Salinannya tidak dapat disimpan; program melanjutkan dengan apa yang dapat dibaca, dan tidak mengubah apa pun yang tidak dapat dibaca.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>Perubahan pengaturan tidak dapat disimpan ke %1: %2. Perubahan akan hilang saat program ditutup.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>file ini adalah tautan simbolik dan program tidak menulis melalui tautan semacam itu</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>file tidak dapat dibaca (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>Daftar server yang tersimpan tidak dapat dibaca seluruhnya.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>Pilih bahasa</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>alamat server kosong</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>alamat IPv6 hanya boleh memuat nama atau nomor antarmuka sederhana setelah &quot;%&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ini bukan alamat IP yang ditulis lengkap maupun nama host dari huruf, angka, tanda hubung, dan titik</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>Langganan berakhir. Silakan perpanjang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>Langganan segera berakhir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>Pengaturan server</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>Tidak dapat mengganti server saat mencoba membuat koneksi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>Tidak dapat mengganti server saat ada koneksi aktif</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>Konfigurasi API v1 lama tidak lagi didukung. Hapus server ini untuk melanjutkan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>Gunakan tindakan hapus untuk menghapus konfigurasi lama ini.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>Sembunyikan kata sandi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>Tampilkan kata sandi</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>Masukkan alamat IPv4 atau IPv6, misalnya 1.1.1.1 atau 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>Semua pengaturan telah dikembalikan ke nilai default</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>File %1 tidak dapat disimpan: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>Pengurutan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>Menurut wilayah</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>Menurut abjad</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>Langganan %1 telah berakhir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>Perpanjang untuk terus memakai VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>Perpanjang</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>Alamat email ini sudah digunakan untuk mengaktifkan uji coba. Suka layanannya? Tingkatkan ke Premium</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>Konfigurasi API dihapus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Server &apos;%1&apos; telah dihapus</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 berhasil diinstal.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>Konfigurasi API dimuat ulang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>Negara koneksi berhasil diubah ke %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Masukkan angka dari gambar untuk melanjutkan</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Sambungkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>Kunjungi situs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>Dengan melanjutkan, Anda menyetujui &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Ketentuan Penggunaan&lt;/a&gt; dan &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Kebijakan Privasi&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>Masukkan nilai yang valid</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>Kolom ini tidak boleh kosong</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>Jika pembaruan tidak mau terinstal, kirimi kami pesan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>Kami akan membalas di chat</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>Email dukungan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>Unduh pembaruan secara manual</translation>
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
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>Menyiapkan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>Memutuskan koneksi...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>Menyambungkan ulang...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi. Anda perlu membagikan koneksi lagi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Konfigurasi server akan diperbarui. Semua pengguna yang menerima koneksi yang Anda bagikan tidak akan dapat terhubung lagi. Anda perlu membagikan koneksi lagi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>Konfigurasi server akan diperbarui. Jika XRay di server sudah usang, kontainer akan dibuat ulang dengan versi terbaru; koneksi yang sudah dibagikan tetap berfungsi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>Server tidak akan diubah sekarang. Pengaturan baru berlaku saat Anda terhubung berikutnya.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: masukkan alamat IP atau nama domain yang valid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>Host: masukkan alamat IP atau nama domain yang valid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: atur maxConcurrency atau maxConnections, jangan keduanya</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>Format JSON tidak valid</translation>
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
        <translation>Tidak ada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>Simpan pengaturan?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Tidak dapat mengubah pengaturan saat ada koneksi aktif</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>Tautan menggunakan %1, yang tidak didukung program ini.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>Pengaturan tautan &quot;%1&quot; dilewati.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>Alamat IPv6 tautan tidak memiliki kurung tutup.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>Alamat tautan diikuti sesuatu selain port.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>Port tautan bukan angka.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>Tautan VLESS harus diawali vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>Pengaturan XHTTP tautan (extra) bukan objek JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>pengaturan XHTTP &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>Pengaturan XHTTP &quot;%1&quot; pada tautan memiliki nilai dengan jenis yang salah.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>host kosong</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>Tautan bukan alamat yang valid.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>port tidak ada</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>header kamuflase pada TCP mentah (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>Transport %1 tidak didukung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>Keamanan %1 tidak didukung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>Tautan tidak memuat kunci publik REALITY (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid tidak ada</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>Masukkan alamat tanpa port: port memiliki kolom tersendiri</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>Alamat IPv4 terdiri dari empat angka 0 sampai 255 tanpa nol di depan</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>Perangkat lain tidak dapat menjangkau alamat loopback, unspecified, link-local, atau multicast</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>Masukkan alamat IPv6 tanpa nama antarmuka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>Ini bukan alamat IPv6 yang valid</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Port harus antara 1 dan 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>Port harus antara 1 dan 65535, ditulis tanpa angka nol di depan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU harus antara 576 dan 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU harus antara 576 dan 65535, ditulis tanpa angka nol di depan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>Masukkan nama host</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>Nama host tidak boleh berisi spasi</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>Nama host maksimal 253 karakter</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>Nama ini tidak dapat dikonversi menjadi nama host ASCII</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>Setiap bagian nama host berisi 1 sampai 63 huruf, angka, atau tanda hubung, dan tidak diawali atau diakhiri tanda hubung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>Masukkan nama host lengkap, misalnya vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>Sertifikat memerlukan nama host, bukan alamat IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>Masukkan nama host atau alamat IP</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>Format langganan ini tidak lagi didukung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Jenis langganan Corvane lama ini tidak dapat lagi dipakai untuk terhubung di versi aplikasi ini.
Hapus server dari aplikasi untuk melanjutkan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Tidak dapat menghapus server saat koneksi aktif</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>File %1 yang dirujuk profil tidak dapat dibaca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>File yang dirujuk profil tidak dapat dibaca: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>Profil merujuk ke file %1 dengan path relatif: buka profil dari foldernya</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>File %1 yang dirujuk profil berada di luar folder profil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>File %1 yang dirujuk profil dicapai melalui tautan simbolis %2, yang mungkin dibuat atau diubah oleh akun lain</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>File %1 yang dirujuk profil diakses melalui tautan simbolik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>File %1 yang dirujuk profil dimiliki oleh akun lain</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>File %1 yang dirujuk profil bukan file biasa</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>File %1 yang dirujuk profil bukan file kunci atau kredensial</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>Profil merujuk ke file kredensial proxy %1 di dalam blok &lt;connection&gt;, padahal di sana OpenVPN tidak dapat memuatnya secara inline</translation>
    </message>
</context>
</TS>
