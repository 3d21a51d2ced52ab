<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>Адреса не схожа на правильну IP-адресу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>Додано DNS-сервер: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>DNS-сервер уже є: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>DNS-сервер видалено: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Не вдається відкрити файл: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>Не вдалося розібрати JSON із файлу: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>Дані JSON у файлі не є масивом: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>Імпорт завершено</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>Експорт завершено</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Не вдається зберегти файл: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>Неактивна</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Недоступно у вашому регіоні. Якщо у вас увімкнено VPN, вимкніть його, поверніться на попередній екран і спробуйте ще раз.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>Застосунок додано: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>Цей застосунок уже додано</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>Вибрані застосунки додано</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>Застосунок видалено: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Введіть цифри з картинки, щоб продовжити</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>Цифри з картинки</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>Каскадне підключення</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>Адреса й порт каскаду — це адреса й порт вхідного сервера, який пересилає трафік на цей сервер. Нові конфігурації клієнтів підключатимуться до них замість адреси й порту цього сервера. Наявні конфігурації не зміняться</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>Адреса каскаду</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>Буде збережено як %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>Порт каскаду</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>Не можна відключитися під час підготовки конфігурації</translation>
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
        <translation>Підключитися</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>Підготовка...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>Відключення...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>Перепідключення...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>&amp;Вирізати</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>Виділити &amp;все</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>У «%1» нічого не знайдено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>Нічого не знайдено. Перевірте написання або змініть запит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>Поки немає доступних локацій</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>Показати всі</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>Америка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>Океанія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>Особливі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Інші</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>Північна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>Західна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>Центральна та Східна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>Південна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>Західна Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>Центральна Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>Південна Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>Східна Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>Південно-Східна Азія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>Північна Америка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>Центральна Америка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>Карибський басейн</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Південна Америка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>Північна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>Західна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>Центральна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>Східна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>Південна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>Австралія та Нова Зеландія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>Меланезія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>Мікронезія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>Полінезія</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>Північні країни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>Країни Балтії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>Велика Британія та Ірландія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>Південно-Західна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>Південно-Східна Європа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>Кавказ і Туреччина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>Аравійський півострів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>Левант і Месопотамія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>Великі Антильські острови</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>Малі Антильські острови</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>Багами та південь Карибського басейну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>Сахель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>Гвінейська затока</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>Атлантичне узбережжя Західної Африки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>Східна Африка (материк)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>Південно-Східна Африка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>Острови Індійського океану</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>Білі списки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Створені</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>Для мереж із білими списками</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>Країна або регіон</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>Сортування</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>Введіть число або діапазон, наприклад 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>Це ваш сервер?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>Сервер представляється ключем %1 із відбитком
%2
Порівняйте його з відбитком, який показує сервер. Продовжуйте, лише якщо вони збігаються.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>Сервер представляється своїм ключем %1 із відбитком
%2
Порівняйте його з відбитком, який показує сервер (ssh-keygen -l -f %3). Продовжуйте, лише якщо вони збігаються.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>Довіряти й продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>Рядок конфігурації не містить налаштувань mKCP %1: той, хто його імпортує, використовуватиме для них типові значення рушія.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>Видалити з обраного</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>Додати до обраного</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Не можна змінити протокол під час встановлення підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>Не можна змінити протокол під час активного підключення</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>Показати сервери</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 застарів і більше не підтримується. Щоб і далі ним користуватися, встановіть заново контейнер CorvaneWG 3.1.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>Сервери</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN-протокол</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>Виберіть встановлений протокол або додайте новий</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>Роздільне тунелювання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>Дає змогу відкривати одні сайти або застосунки через VPN, а інші — в обхід нього</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>Роздільне тунелювання на сервері</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>Увімкнено 
Не можна вимкнути для поточного сервера</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>Роздільне тунелювання за сайтами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>У тексті є пробіли перед схемою посилання %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>Схему посилання треба писати як %1, малими літерами.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>Параметр %1 із файлу не підтримується і його пропущено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>Розділів [Peer] у файлі: %1, а програма підтримує одного піра на підключення. Імпортуйте кожен пір як окреме підключення.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>Рядок %1 (Endpoint) — не хост із необов’язковим портом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>У файлі немає Endpoint.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>У файлі бракує одного з полів PrivateKey, Address або PublicKey.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>Значення не є текстом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>Значення не є ключем із 32 байтів у стандартному base64.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>Значення не є списком адрес із необов’язковими префіксами.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>Значення не є ні іменем хоста, ні адресою.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>Значення не є номером порту від 1 до 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>Значення не є числом від 576 до 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>Значення не є числом або діапазоном від 0 до 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>Значення не є списком.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>Значення містить діапазонів: %1, більше ніж %2, допустимих для підключення.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>Значення містить елемент, який не є текстом.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>Значення містить елемент, який не є діапазоном адрес.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>Значення не відповідає формату свого параметра.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>Значення відсутнє.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>Неприпустиме значення.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>Рядок містить керівний символ, мітку порядку байтів або символ поза ASCII.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>Рядок довший за 253 байти, які OpenVPN читає як один рядок.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN може прочитати рядок інакше: перевірте в ньому лапки, зворотні скісні риски й теги.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>Рядок відкриває блок, який тут не дозволено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>Блок не закінчується або закінчується всередині іншого блоку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>Вміст %1 не є ключем, сертифікатом чи обліковими даними, якими має бути.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>Директива %1 має кількість аргументів, якої OpenVPN не приймає.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>Директива %1 вказує транспорт, який не є клієнтським.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>Директива %1 має значення, якого програма не підтримує.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>Директива %1 вказує на файл: імпортуйте профіль знову.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>Файл, вказаний у директиві %1, не вдається прочитати.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>Рядок %1 профілю OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>Підключення відхиляє цей документ Xray: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>Елемент документа %1 не використовується під час підключення.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>Через outbound %1 документа йде трафік, а підключення не підтримує його протокол або транспорт.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>Outbound %1 документа не використовується під час підключення.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>Профіль використовує статичний ключ (secret) замість TLS, а ця програма його не підтримує.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>У профілі не вказано способу автентифікації клієнта: використайте cert і key, pkcs12 або auth-user-pass.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>Адресу сервера в %1 відхилено: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>Сервер підписки %1 не імпортовано: імпортується лише її перший сервер.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (рядок %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>Підключення, %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>Рядок %1: у WireGuard немає розділу [%2].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>Рядок %1 (%2) стоїть перед усіма розділами.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>Рядок %1 (%2) має бути в розділі [%3], а не в [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>У файлі немає розділу [Peer]: у ньому не вказано сервер для підключення.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>Рядок %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>Домен пошуку DNS %1 не підтримується і його пропущено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>Підтримуються лише два DNS-сервери: %1 пропущено.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>хост посилання</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>Ця конфігурація містить налаштування OpenVPN. Конфігурації OpenVPN можуть містити шкідливі скрипти, тому додавайте її, лише якщо повністю довіряєте її джерелу. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;В імпортованій конфігурації знайдено потенційно небезпечні рядки:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>приватний ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>ім’я користувача і пароль</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>ім’я користувача і пароль проксі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS-ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>список відкликаних сертифікатів, перечитується під час кожного підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>сертифікат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;Профіль зчитує в конфігурацію такі файли цього комп’ютера:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;Ці рядки профілю пропускаються під час підключення: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>Попередні налаштування на сервері відновлено; збережені налаштування не змінилися.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>Не вдалося відновити попередні налаштування на сервері (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>В IP-адресі сервера більше ніж один роздільник порту «:». IPv6-адресу з портом записують як [адреса]:порт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>IP-адреса сервера у квадратних дужках має бути IPv6-адресою, записаною як [адреса] або [адреса]:порт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>IP-адреса сервера не є ні повністю записаною IP-адресою, ні ім’ям хоста з літер, цифр, дефісів і крапок</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 знайдено на сервері, але не додано: %2 Видаліть його на сторінці сервера або встановіть знову.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 успішно встановлено. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 уже встановлено на сервері. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
Додано контейнери, які вже були встановлені на сервері</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
На сервері знайдено вже встановлені контейнери. Усі їх додано до застосунку</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>Сервер успішно додано</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>Сервер «%1» перезавантажено</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>Пакети на сервері «%1» оновлено</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>Усі контейнери із сервера «%1» видалено</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Сервер «%1» видалено</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>Збережений ключ сервера «%1» забуто. Під час наступного підключення буде збережено ключ, який покаже сервер.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>Налаштування успішно оновлено</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>Кешований профіль %1 очищено</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 видалено із сервера «%2»</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>Не вдалося розібрати JSON: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>Дані JSON не є масивом</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>Сайти IPv6 маршрутизуються лише через тунелі на основі WireGuard: тунелі OpenVPN і Xray блокують IPv6, тому через них ці сайти недоступні.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>Додано сайт: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>Сайт видалено: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>Список сайтів очищено!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>Не вдається відкрити файл: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>Імпорт завершено</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>Експорт завершено</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>Не вдається зберегти файл: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>Доступно в Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>Не вдалося запустити проксі через внутрішню помилку. Перезапустіть застосунок</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>Не вдалося запустити локальний проксі. Перевірте, чи вільний порт</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>Локальний проксі зупинено, бо увімкнено VPN</translation>
    </message>
</context>
<context>
    <name>LogsUiController</name>
    <message>
        <location filename="../app/ui/logsuicontroller.cpp" line="+86"/>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
</context>
<context>
    <name>MinMaxRowType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/MinMaxRowType.qml" line="+71"/>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>Сповіщення VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>Виявлено незахищену мережу: </translation>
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
        <translation>VPN підключено</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN відключено</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>директива %1, рядок %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>Видалення сервісів із %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Зазвичай це триває не більше 5 хвилин</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>Адреса шлюзу</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>Сховища проксі шлюзу</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>Публічний ключ шлюзу</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>Налаштування збережено</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>Середовище шлюзу для розробки</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>Не можна змінити протокол під час встановлення підключення</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>Не можна змінити протокол під час активного підключення</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>Ведення журналів увімкнено</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>Шлюз для розробки увімкнено</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>Роздільне тунелювання увімкнено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>Роздільне тунелювання вимкнено</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc — кількість сміттєвих пакетів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin — мін. розмір сміттєвого пакета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax — макс. розмір сміттєвого пакета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 — перший особливий сміттєвий пакет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 — другий особливий сміттєвий пакет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 — третій особливий сміттєвий пакет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 — четвертий особливий сміттєвий пакет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 — п’ятий особливий сміттєвий пакет</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition — доповнення вмісту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime — інтервал зміни ключів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout — тайм-аут зміни ключів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime — час до відхилення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout — тайм-аут keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts — макс. спроб рукостискання</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 — розмір сміття в пакеті Init</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 — розмір сміття в пакеті Response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 — розмір сміття в пакеті Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 — розмір сміття в транспортному пакеті</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 — магічний заголовок Init</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 — магічний заголовок Response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 — магічний заголовок Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 — магічний заголовок Transport</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>Налаштування CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU має бути від 576 до 65535</translation>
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
        <translation>Налаштування сервера</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc — кількість сміттєвих пакетів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin — мін. розмір сміттєвого пакета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax — макс. розмір сміттєвого пакета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 — розмір сміття в пакеті Init</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 — розмір сміття в пакеті Response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 — розмір сміття в пакеті Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 — розмір сміття в транспортному пакеті</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 — магічний заголовок Init</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 — магічний заголовок Response</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 — магічний заголовок Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 — магічний заголовок Transport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 — особливе сміття 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 — особливе сміття 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 — особливе сміття 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 — особливе сміття 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 — особливе сміття 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition — доповнення вмісту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime — інтервал зміни ключів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout — тайм-аут зміни ключів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime — час до відхилення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout — тайм-аут keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts — макс. спроб рукостискання</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>Значення полів H1–H4 мають бути різними</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>Значення S1 + розмір пакета ініціації (148) не повинно дорівнювати S2 + розмір відповіді (92) + S3 + розмір cookie reply (64) + S4 + розмір транспортного пакета (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>Налаштування CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>Підмережа VPN-адрес</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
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
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>Налаштування OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Підмережа VPN-адрес</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>Мережевий протокол</translation>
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
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>Автовибір шифрування</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>Геш</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>Шифр</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS-автентифікація</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>Блокувати DNS-запити поза VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>Дод. команди конфігурації клієнта</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>Дод. команди конфігурації сервера</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>Видалити %1 із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>Не можна видалити активний контейнер</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>Налаштування %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>Показати параметри підключення</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>Параметри підключення %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>Налаштування WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU має бути від 576 до 65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>Налаштування сервера</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>Налаштування WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>Підмережа VPN-адрес</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Режим Flow</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>Для застосунків, яким потрібен QUIC. Браузери можуть перестати завантажувати сторінки.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision доступний лише з транспортом RAW (TCP) і безпекою TLS або Reality.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>Немає</translation>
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
        <translation>REALITY не підтримується з транспортом mKCP. Виберіть «Немає» або TLS.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>Відбиток</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>Ім’я сервера (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Введіть правильну IP-адресу або доменне ім’я</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>Перестворити XRay з новими ключами?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>Налаштування XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>Докладніше про налаштування</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Режим Flow</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>Скинути налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>Скинути налаштування?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>Усі налаштування XRay буде скинуто до типових.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>Налаштування скинуто. Натисніть «Зберегти», щоб застосувати їх на сервері.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>Зберегти конфігурацію XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>Файли JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>Конфігурацію збережено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>Відкрити конфігурацію XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>Конфігурацію успішно імпортовано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>Не вдалося імпортувати конфігурацію</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>Конфігурації XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>Створити конфігурацію з поточних налаштувань</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>Експорт налаштувань</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>Імпорт налаштувань</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>У форматі JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>Конфігурації</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>Збережених конфігурацій поки немає.
Створіть нову з поточних налаштувань.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>Застосувати конфігурацію</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>Експортувати конфігурацію</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>Видалити конфігурацію</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>Видалити конфігурацію?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>Транспорт</translation>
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
        <translation>Для досвідчених користувачів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>Налаштування mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>Інтервал передавання (мс). Допустимо: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Пропускна здатність вивантаження (МБ/с). Максимум: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>Пропускна здатність завантаження (МБ/с). Максимум: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>Максимальний розмір пакета в байтах. Діапазон: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>Множник вікна перевантаження. Мінімум: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>Вікно надсилання в байтах. Не менше за mtu. Залиште порожнім, щоб Xray вибрав сам.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>Профіль HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>Введіть правильну IP-адресу або доменне ім’я</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>Вимкнути заголовок gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>Вимкнути заголовок SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>Сесія та послідовність</translation>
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
        <translation>Де в запиті передаються вивантажувані дані</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>Формування трафіку</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>Розмір блоку вивантаження в байтах. Максимум: 2147483647. 0 — вимк.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>Макс. POST-запитів у буфері. Діапазон: 0–2147483647.</translation>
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
        <translation>Доповнення та мультиплексування</translation>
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
        <translation>Увімк.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Вимк.</translation>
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
        <translation>Діапазон</translation>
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
        <translation>Типово</translation>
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
        <translation>Задайте maxConcurrency або maxConnections, але не обидва</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>Період HTTP keep-alive. Ціле число, може бути від’ємним.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>На вашому сервері встановлено DNS-сервіс, він доступний лише через VPN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>Адреса DNS збігається з адресою вашого сервера. Налаштувати DNS можна в налаштуваннях, на вкладці підключень.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Видалити %1 із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>Не можна видалити CorvaneDNS із запущеного сервера</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Налаштування заблоковано: минув час очікування підключення (код помилки %1). Відкрийте сторінку знову, щоб повторити.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>Тег проксі: рівно 32 шістнадцяткові символи (0-9, A-F) або порожнє поле.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>Введіть правильне доменне ім’я</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>Введіть правильну IPv4-адресу</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>Внутрішня IP-адреса для NAT: введіть правильну IPv4-адресу</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Посилання для підключення в Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>Докладніше про ці налаштування</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Використовуйте посилання для підключення в Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>Копіювати</translation>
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
        <translation>Скопійовано</translation>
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
        <translation>Або введіть дані проксі вручну.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>Секрет</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Як це зробити</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>Видалити %1 із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Проксі буде зупинено, і всі користувачі втратять доступ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Сервер недоступний — налаштування недоступні</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>Основний секрет</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>Не створено</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>Створити новий секрет</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>Створити новий секрет?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>Усі наявні посилання для підключення перестануть працювати. Користувачам знадобляться нові посилання.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>Публічний хост / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>Залиште порожнім, щоб використовувати IP сервера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>Буде збережено як %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ Замінює IP сервера в посиланнях для підключення. Переконайтеся, що цей хост/домен вказує на ваш сервер.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS може не працювати на портах, відмінних від 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>Виберіть канал для просування в %1; тег — це 32 шістнадцяткові символи з повідомлення бота або порожнє значення.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>Тег каналу для просування (необов’язково)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 шістнадцяткові символи від %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>Тег проксі: рівно 32 шістнадцяткові символи (0-9, A-F).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>Тег проксі: рівно 32 шістнадцяткові символи (0-9, A-F). Залиште порожнім, якщо не потрібен.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>Отримати тег у</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>Режим транспорту</translation>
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
        <translation>Стандартний MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>Домен FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>Домен кодується в клієнтський секрет FakeTLS (ee + base_secret + hex(domain)). Він має підтримувати HTTPS / TLS 1.3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ Після зміни домену всі видані раніше посилання FakeTLS перестануть працювати.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>Додаткові секрети</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>Додайте додаткові секрети, щоб переходити поступово, не відключаючи наявних користувачів.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>Вебпосилання</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>Посилання для застосунку</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>Додати секрет</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>Режим обробників</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>У режимі FakeTLS кількість обробників автоматично дорівнює 0.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>Кількість обробників</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>Внутрішня IP-адреса</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>Оновити діагностику</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>Публічний порт доступний</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Сервери Telegram доступні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>Підключено клієнтів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>Останнє оновлення конфігурації</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>Адреса статистики</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>Оновлення…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>Натисніть ↻, щоб оновити діагностику</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>Після зміни налаштувань посилання для підключення до проксі зміниться. Старе посилання перестане працювати.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>Налаштування MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>Немає підключення до інтернету. Підключіться до інтернету, щоб змінити налаштування MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy запущено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy зупинено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>Спершу розгорніть MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>Посилання для підключення до MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>Видалити MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>Увімкнути MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>Увімкніть MTProxy, щоб змінити налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>Новий секрет збережено. Його буде застосовано під час запуску MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>Сервер за NAT / мостом Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>Увімкніть, якщо сервер недоступний напряму з інтернету, наприклад у Docker або приватній мережі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>Зовнішня IP-адреса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>Зовнішня IP-адреса для NAT: введіть правильну IPv4-адресу</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>Щоб підключити віддалену папку SFTP як локальний диск, виконайте такі кроки: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. Встановіть останню версію WinFsp.&lt;br&gt;2. Встановіть останню версію SSHFS-Win.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. Встановіть останню версію macFUSE.&lt;br&gt;2. Встановіть останню версію SSHFS.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>Папку не підключено: ключу сервера не було надано довіру.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>Налаштування успішно оновлено</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>Налаштування SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>Підключити папку на пристрої</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>Докладна інструкція</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Порт має бути в діапазоні від 1 до 65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>Пароль не може бути порожнім</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>Ім’я користувача не може бути порожнім</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>Налаштування успішно оновлено</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>Налаштування SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>Змінити параметри підключення</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>ім’я користувача</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>пароль</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>Налаштування заблоковано: минув час очікування підключення (код помилки %1). Відкрийте сторінку знову, щоб повторити.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>Немає підключення до інтернету. Підключіться до інтернету, щоб змінити налаштування TProxy.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Введіть правильну адресу ел. пошти для TLS-сертифіката</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy запущено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy зупинено</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>Налаштування TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Докладніше про WEB-проксі Telegram</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Використовуйте посилання на WEB-проксі Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>Спершу вкажіть ім’я хоста</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Посилання для підключення в Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>Посилання на WEB-проксі TProxy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>Або введіть дані проксі вручну.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>Секрет</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>Як це зробити</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>Потрібен клієнт Telegram із підтримкою WEB (експериментальна версія Desktop). Звичайні посилання MTProxy не працюватимуть.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>Видалити TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Видалити %1 із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>Проксі буде зупинено, і всі користувачі втратять доступ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>Увімкнути TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>Увімкніть TProxy, щоб змінити налаштування</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>Сервер недоступний — налаштування недоступні</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>Ім’я хоста</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>Буде збережено як %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>Обов’язково. Спрямуйте DNS-запис A на цей сервер. Не ставте перед ним CDN.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>Ел. пошта для ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy використовує її, щоб випустити сертифікат Let&apos;s Encrypt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>Режим передавання</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>Обробники MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Налаштування Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>Немає підключення до інтернету. Підключіться до інтернету, щоб змінити налаштування Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt запущено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt зупинено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>Спершу розгорніть Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Посилання для підключення до Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Видалити Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Увімкнути Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>Увімкніть Telemt, щоб змінити налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>Новий секрет збережено. Його буде застосовано під час запуску Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>Вказати публічну IP-адресу вручну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>Типово проксі сам визначає свою публічну IP-адресу. Увімкніть, щоб задати її вручну, наприклад якщо сервер за NAT / мостом Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>Публічна IP-адреса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>Публічна IP-адреса: введіть правильну IPv4-адресу</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>Налаштування успішно оновлено</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Налаштування сайту в Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>Адреса сайту</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>Відкрийте цю адресу в &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>Після створення onion-сайту мине кілька хвилин, перш ніж мережа Tor зробить його доступним.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>Під час налаштування WordPress вкажіть цю onion-адресу як домен.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>Сервери</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>Новини та сповіщення</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>Резервна копія</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>Про VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>Консоль розробника</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>Закрити застосунок</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>У вас остання версія VadevodIVE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Підтримати Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane — безплатний застосунок із відкритим кодом. Якщо він вам подобається, ви можете підтримати розробників.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Група в Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>Для обговорення функцій</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>Бот підтримки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>Для допомоги із застосунком</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>Для відгуків і повідомлень про помилки</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>Переглянути вихідний код</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>Відвідати офіційний сайт</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>Копіювати версію</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>Перевірка...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>Не можна змінити локацію під час встановлення підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>Не можна змінити локацію під час активного підключення</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>В обраному вже максимум локацій (%1). Видаліть одну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>Інформація про сервіс</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>Підписка закінчилася</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>Підписка скоро закінчиться</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>Продовжити підписку</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Не можна відв’язати пристрій під час активного підключення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Не можна відв’язати пристрій, поки працює локальний проксі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Ви справді хочете відв’язати цей пристрій?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>Перезавантажити конфігурацію API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>Пристрій буде відв’язано від вашої підписки. Ви можете знову підключити його будь-коли, натиснувши «%1» у налаштуваннях підписки на пристрої.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>Активні пристрої</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Керування підключеними пристроями</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>Ідентифікатор можна знайти на вкладці «Підтримка» або, у старіших версіях застосунку, натиснувши «+», а потім три крапки вгорі сторінки.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (цей пристрій)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>Тег підтримки: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>Оновлено: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>Як підключитися на іншому пристрої</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Інструкції на сайті Corvane</translation>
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
        <translation>Роутери</translation>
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
        <translation>Зберегти конфігурацію VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>Файли конфігурації (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>Файл конфігурації збережено</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>Конфігурацію відкликано</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>Створити новий файл конфігурації %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>Попередній файл конфігурації перестане працювати, підключитися з ним буде неможливо</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>Відкликати поточний файл конфігурації %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>В обраному вже максимум локацій (%1). Видаліть одну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>Файли конфігурації</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>Для налаштування роутера або застосунку CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>Для деяких локацій доступні нові конфігурації. Радимо оновити файли</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>Завантажити файл конфігурації</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>Параметри файлу конфігурації</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>Файл конфігурації %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>Створити новий файл конфігурації</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>Створений раніше файл перестане працювати</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>Відкликати поточний файл конфігурації</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>Використовується іншим сервером</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>Працює: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>Перезавантажити конфігурацію API?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>Не можна перезавантажити конфігурацію API під час активного підключення</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>Ви справді хочете відв’язати цей пристрій?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>Перезавантажити конфігурацію API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>Пристрій буде відв’язано від вашої підписки. Ви можете знову підключити його будь-коли, натиснувши «%1» у налаштуваннях підписки на пристрої.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>Не можна відв’язати пристрій під час активного підключення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>Не можна відв’язати пристрій, поки працює локальний проксі</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>Видалити із застосунку?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Не можна видалити сервер під час активного підключення</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>Не можна видалити сервер, поки працює локальний проксі</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>Підписка закінчилася</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>Підписка скоро закінчиться</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>Продовжити підписку</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>Стан підписки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>Діє до</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>Активні підключення</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>Для деяких країн оновлено конфігурації. Завантажте та встановіть нові файли конфігурації</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>Локальний проксі</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>Ключ підписки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>Для підключення на інших пристроях</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>Файли конфігурації</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>Керування файлами конфігурації</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>Активні пристрої</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>Керування підключеними пристроями</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>Як підключитися на іншому пристрої</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>Відв’язати цей пристрій</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>Видалити із застосунку</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>Зберегти конфігурацію VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>Файли конфігурації (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>Файл конфігурації збережено</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>Ключ підключення %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>Копіювати ключ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>Зберегти ключ у файл</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>Показати текст ключа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>Ключ підписки %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Щоб зчитати QR-код у застосунку Corvane, натисніть «+» у головному меню → «QR-код»</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>Наші фахівці техпідтримки готові допомогти вам будь-коли</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>Пошта: оплата й замовлення</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>Тег підтримки</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Не можна змінити налаштування роздільного тунелювання під час активного підключення</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>Роздільне тунелювання застосунків</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>Через VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Напряму</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>Застосунки зі списку не повинні працювати через VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>Лише застосунки зі списку повинні працювати через VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>Видалити %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>назва застосунку</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>Запускати застосунок під час кожного ввімкнення пристрою</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>Автопідключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>Підключатися до VPN під час запуску застосунку</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>Запускати згорнутим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>Запускати застосунок згорнутим (працює з увімкненим автозапуском)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>Сповіщення про новини</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>Показувати значок непрочитаних новин</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>Перевіряти оновлення автоматично</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>Перевіряти нову версію під час запуску</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>Ведення журналів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>Скинути налаштування та видалити всі дані застосунку</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>Скинути налаштування та видалити всі дані застосунку?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>Усі налаштування буде скинуто. Усі встановлені сервіси VadevodIVE залишаться на сервері.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>Не можна скинути налаштування під час активного підключення</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>Файли резервних копій (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>Зберегти резервну копію</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>Резервну копію збережено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>Відкрити резервну копію</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>Імпортувати налаштування з резервної копії?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>Усі поточні налаштування буде скинуто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>Не можна відновити налаштування з резервної копії під час активного підключення</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>Резервне копіювання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>Збережіть налаштування в резервну копію, щоб відновити їх після наступного встановлення застосунку.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>Резервна копія міститиме паролі та приватні ключі всіх серверів, доданих до VadevodIVE. Зберігайте її в надійному місці.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Відновити з резервної копії</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>Використовувати CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>Якщо CorvaneDNS встановлено на сервері</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS-сервери</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>Коли CorvaneDNS не використовується або не встановлений</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>Роздільне тунелювання за сайтами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>Дає змогу вибрати, які сайти відкривати через VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>Блокує мережеві підключення без VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>Основний DNS не може бути порожнім</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>Налаштування збережено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>Відновити типові налаштування DNS?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>Налаштування скинуто</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>Основний сервер не підтримує власні DNS</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS-сервери</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>Якщо CorvaneDNS не використовується або не встановлений</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>Основний DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>Додатковий DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Зберегти</translation>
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
        <translation>Налаштування KillSwitch не можна змінити під час активного підключення</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>Увімкніть, щоб увесь мережевий трафік ішов через захищений VPN-тунель і ваша IP-адреса та DNS-запити не розкривалися в разі обриву підключення</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>М’який KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>Доступ до інтернету блокується, якщо VPN несподівано відключиться</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>Винятки DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>DNS-сервери з цього списку залишаться доступними, коли KillSwitch увімкнено.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>Файли адрес (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>Відкрити файл адрес</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>Зберегти адреси</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>Винятки DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>DNS-сервери з цього списку залишаться доступними, коли KillSwitch увімкнено</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>Видалити %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4-адреса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>Імпорт / експорт адрес</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>Додати імпортовані адреси до наявних</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>Замінити список адрес</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>Зберегти список адрес</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>Вкажіть порт</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>Порт має бути від %1 до %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>Порт %1 уже зайнятий на цьому пристрої. Виберіть інший</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>Порт збережено: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>Локальний проксі доступний лише в Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>Не вдалося визначити поточний сервер</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>Локальний проксі вже ввімкнено для іншого сервера</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>Не вдалося ввімкнути локальний проксі. Перевірте порт (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>Локальний проксі зупинено</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>Порт %1 зайнятий — вибрано вільний порт %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN вимкнено. Локальний проксі працює: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>Локальний проксі працює: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>Локальний проксі</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>Деякі застосунки, наприклад розширення браузера, можуть користуватися преміум-сервісом через цей проксі замість VPN. Одночасно може працювати лише VPN або лише локальний проксі.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>Локальний проксі вже працює для «%1». Вимкніть його там, щоб використовувати з цим сервером</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>Адреса й порт</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>Скопійовано: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>Файли журналів (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>Файл журналу збережено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Не вдалося зберегти журнали. Спробуйте пізніше</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>Тунель</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>Журналів поки немає</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>Архіви (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>Очистити всі журнали?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>Журнали застосунку й тунелю буде видалено з пристрою без можливості відновлення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>Журнали очищено</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>Файл журналу збережено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>Не вдалося зберегти журнали. Спробуйте пізніше</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>Ведення журналів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>Журнали допомагають підтримці зрозуміти, що пішло не так</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>Записувати журнали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>Запис вимкнеться через 14 днів, а журнали буде видалено</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>Тунель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>Події підключення</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>Події застосунку</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>Зберегти всі журнали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>Архів .zip з обома журналами</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>Очистити всі журнали</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>Новини та сповіщення</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>Не можна перезавантажити сервер під час активного підключення</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>Усі встановлені контейнери додано до застосунку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>Нових встановлених контейнерів не знайдено</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>Деякі оновлення, наприклад нове ядро, набувають чинності лише після перезавантаження. Перезавантажити сервер зараз?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>Знайти на сервері раніше встановлені сервіси Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>Додати їх до застосунку, якщо вони не відображалися</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>Оновити пакети сервера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>Встановити системні оновлення менеджером пакетів дистрибутива</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>Оновити пакети на сервері?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>Оновлення може тривати кілька хвилин. Сервіси Corvane на сервері можуть ненадовго перезапуститися. Сервер не буде перезавантажено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>Оновлення пакетів на %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>Це може тривати кілька хвилин</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>Перезавантажити сервер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>Перезавантажити сервер?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>Перезавантаження триватиме близько 30 секунд. Продовжити?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>Видалити сервер із застосунку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>Видалити сервер із застосунку?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>Усі встановлені сервіси VadevodIVE залишаться на сервері.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>Не можна видалити сервер під час активного підключення</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>Видалити ПЗ Corvane із сервера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>Видалити ПЗ Corvane із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>Не можна видалити ПЗ Corvane із сервера під час активного підключення</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>Забути збережений ключ сервера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>Лише якщо сервер перевстановили або замінили його SSH-ключ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Забути збережений ключ сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>Ключ, який сервер покаже під час наступного підключення, буде визнано довіреним і збережено. Робіть це, лише якщо знаєте, чому ключ сервера змінився.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>Протоколи</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>Сервіси</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>Керування</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>Ім’я сервера</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>Налаштування %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>Цей протокол більше не підтримується.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 застарів і не містить останніх покращень безпеки, але працюватиме й далі. Для надійнішого захисту радимо перейти на CorvaneWG 3.1, розгорнувши на сервері новий контейнер</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>Параметри підключення %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>Натисніть кнопку «Підключитися», щоб створити конфігурацію підключення</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>Налаштування сервера %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>Очистити профіль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>Очистити профіль %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>Конфігурацію підключення буде видалено лише на цьому пристрої</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>Не можна очистити профіль %1 під час активного підключення</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>Видалити %1 із сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>Не можна видалити активний контейнер</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>Сервери</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>Файли сайтів (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>Не можна змінити налаштування роздільного тунелювання під час активного підключення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>Основний сервер не підтримує роздільне тунелювання</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>Відкрити файл сайтів</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>Зберегти сайти</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>Роздільне тунелювання</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>Через VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>Напряму</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>Адреси зі списку відкриватимуться в обхід VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>Лише сайти з цього списку відкриватимуться через VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>Видалити %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>сайт або IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>Додаткові параметри</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>Додати імпортовані сайти до наявних</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>Замінити список сайтів</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>Зберегти список сайтів</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>Очистити список сайтів</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>Очистити список сайтів?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>Усі сайти буде видалено зі списку.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>Безплатні можливості</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>Почати безплатний пробний період на %n день</numerusform>
            <numerusform>Почати безплатний пробний період на %n дні</numerusform>
            <numerusform>Почати безплатний пробний період на %n днів</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>Підписатися — %1 за %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>Безплатно %n день</numerusform>
            <numerusform>Безплатно %n дні</numerusform>
            <numerusform>Безплатно %n днів</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>Радимо</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>Змінити тариф</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>Можливості Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN від Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>Виберіть VPN-сервіс, який вам підходить.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>Радимо</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>Введіть правильну адресу ел. пошти</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>Створіть обліковий запис</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>Для керування підпискою</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>Ми створимо обліковий запис для вашої пробної підписки й надсилатимемо на цю адресу важливі повідомлення про підписку</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>Відкрити резервну копію</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>Файли резервних копій (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>Відкрити файл конфігурації</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>Файли конфігурації (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>Файли журналів (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>Файл журналу збережено</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>Вставте ключ, додайте файл конфігурації або відскануйте QR-код</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>Вставити ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>Інші способи підключення</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN від Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>Найпростіший спосіб підключитися до VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>Радимо</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>Власний VPN-сервер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>Налаштуйте Corvane VPN на власному сервері</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>Відновити з резервної копії</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>Файл із параметрами підключення</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>У мене нічого немає</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Сайт Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>Увімкнути журнали</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>Експортувати журнали клієнта</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>Тег підтримки</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP-адреса не може бути порожньою</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>Логін не може бути порожнім</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>Пароль або приватний ключ не може бути порожнім</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>Налаштуйте свій сервер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>Знадобляться дані для входу на сервер. Введіть IP-адресу сервера й пароль</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>IP-адреса сервера [:порт]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>Ім’я користувача SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>Пароль або приватний ключ SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>Вимоги до ключа SSH: підтримуються ключі ED25519 і RSA у форматі PEM. Вставте приватний ключ разом із рядками BEGIN/END. Якщо ключ не підходить, створіть сумісний</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>Немає сервера?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting — VPN-сервери без складних налаштувань</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>Як запустити власний VPN-сервер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>Де взяти дані для підключення, покрокова інструкція з купівлі VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>Усі введені дані залишаться суворо конфіденційними й не будуть передані ні Corvane, ні третім особам</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>Виберіть тип встановлення</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>Виберіть VPN-протокол</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>Пропустити налаштування</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>Зазвичай це триває не більше 5 хвилин</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>Цей сервер уже додано до застосунку</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane виявив, що ваш сервер зараз зайнятий встановленням іншого ПЗ. Встановлення Corvane призупиниться, доки сервер не завершить встановлення іншого ПЗ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>Скасувати встановлення</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>Введіть правильну адресу ел. пошти для TLS-сертифіката</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>Порт має бути в діапазоні від 1 до 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>Встановлення %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>Мережевий протокол</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>Ім’я хоста</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>Буде збережено як %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>Ел. пошта для ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>Потрібні DNS-запис A і вільні, доступні з інтернету порти 443 (HTTPS) і 80 (ACME). Якщо будь-який із портів зайнятий або заблокований, проксі не працюватиме. Звичайні посилання MTProxy для Telegram не працюватимуть.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN-протокол</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>Виберіть найпріоритетніший для вас протокол. Пізніше можна встановити інші протоколи й додаткові сервіси, наприклад DNS-проксі та SFTP.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>Наведіть камеру на QR-код і потримайте кілька секунд. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>Почнімо</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>Ключ підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>Рядок, що починається з vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>Нове підключення</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>Згорнути вміст</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>Показати вміст</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>Увімкнути обфускацію WireGuard. Це може допомогти, якщо ваш провайдер блокує WireGuard.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>Використовуйте коди підключення лише з надійних джерел. Коди з відкритих джерел можуть бути створені для перехоплення ваших даних.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>Дата створення: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>Останнє рукостискання: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>Отримано даних: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>Надіслано даних: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>Дозволені IP: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>Відкликати</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>Ім’я клієнта</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>Поле не може бути порожнім</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>Для застосунку VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>Зберегти конфігурацію VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>Формат OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>Зберегти конфігурацію OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>Формат WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>Зберегти конфігурацію WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>Формат CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>Зберегти конфігурацію CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>Формат XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>Зберегти конфігурацію XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>Відкликати конфігурацію користувача %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>Користувач більше не зможе підключатися до вашого сервера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>Підключення до %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>Файл із параметрами підключення до %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>Конфігурацію відкликано</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>Поділитися доступом до VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>Поділитися доступом до VPN без можливості керувати сервером</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>Новий клієнт</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>Формат підключення</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>Поділитися повним доступом до сервера й VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>Для ваших пристроїв або для тих, кому ви довіряєте керування сервером.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>Зберегти конфігурацію VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>Файли конфігурації (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>Копіювати рядок конфігурації</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>Показати параметри підключення</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Щоб зчитати QR-код у застосунку Corvane, натисніть «+» у головному меню → «QR-код»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>Конфігурація завелика для QR-коду. Поділіться файлом або скопіюйте параметри підключення.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>Доступ до %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>Файл із параметрами доступу до %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>Повний доступ до сервера й VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>Повний доступ до сервера радимо використовувати лише для власних додаткових пристроїв.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>Якщо ви надасте повний доступ іншим людям, вони зможуть видаляти й додавати протоколи та сервіси на сервері, через що VPN перестане правильно працювати для всіх користувачів. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>Забути збережений ключ сервера?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>Забути</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>Ведення журналів автоматично вимкнено після 14 днів, файли журналів видалено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>Налаштування відновлено з резервної копії</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>Ведення журналів увімкнено. Воно вимкнеться саме через 14 днів, і всі файли журналів буде видалено.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>Готово. Встановіть оновлення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>Не вдалося завантажити оновлення. Завантажте його вручну: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>Опису випуску поки немає</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Нове</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>Покращено</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>Виправлено</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>Завантаження оновлення...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>Встановити оновлення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>Оновити застосунок</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>Парольна фраза приватного ключа</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Не можна змінити налаштування під час активного підключення</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>Зберегти налаштування?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>Зміняться лише налаштування цього пристрою</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>Код помилки: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (версія 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (версія 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (версія 1.5)</translation>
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
        <translation>REALITY — інноваційний протокол від творців XRay, створений спеціально для боротьби з жорсткою інтернет-цензурою. REALITY розпізнає системи цензури під час рукостискання TLS і непомітно перенаправляє підозрілий трафік на легітимні сайти, наприклад www.wikipedia.org, надаючи справжні TLS-сертифікати. Завдяки цьому VPN-трафік не відрізнити від звичайного вебтрафіку без спеціального налаштування.
На відміну від старіших протоколів, як-от VMess, VLESS і XTLS-Vision, REALITY має вбудований механізм розпізнавання «свій — чужий», який надійно захищає від DPI та інших методів аналізу трафіку.

Особливості:
* Стійкий до активного зондування й виявлення DPI
* Не потребує спеціального налаштування для маскування трафіку
* Дуже ефективний у регіонах із жорсткою цензурою
* Мінімальна витрата заряду батареї на пристроях
* Працює за протоколом TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>Буде встановлено протокол CorvaneWG. Він забезпечує високу швидкість і стабільну роботу навіть у найскладніших мережевих умовах.</translation>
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
        <translation>Сайт у мережі Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>Сервіс обміну файлами SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>Проксі-сервер SOCKS5</translation>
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
        <translation>CorvaneWG — особливий протокол Corvane на основі WireGuard. Він забезпечує високу швидкість і стабільну роботу навіть у найскладніших мережевих умовах.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard — популярний VPN-протокол із високою продуктивністю, високою швидкістю та низьким енергоспоживанням.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN — найпопулярніший VPN-протокол із гнучкими налаштуваннями. Використовує власний протокол безпеки з SSL/TLS для обміну ключами.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>Цей протокол більше не підтримується.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec — сучасний стабільний протокол, трохи швидший за інші, відновлює підключення після втрати сигналу. Вбудований в останні версії Android та iOS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay з REALITY маскує VPN-трафік під вебтрафік і захищає від активного зондування. Його дуже важко виявити, і він забезпечує високу швидкість.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>Розгорніть сайт на WordPress у мережі Tor у два кліки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>Замініть поточний DNS-сервер власним. Це підвищить вашу конфіденційність.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>Створіть на своєму сервері файлове сховище для безпечного зберігання й передавання файлів.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Проксі-сервер Telegram MTProto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Проксі Telegram MTProto (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>WEB-проксі Telegram (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN — один із найпопулярніших і найнадійніших VPN-протоколів. Він використовує шифрування SSL/TLS, підтримує найрізноманітніші пристрої та операційні системи й постійно вдосконалюється спільнотою завдяки відкритому коду. Він дає добрий баланс швидкості й безпеки, але легко розпізнається системами DPI, тож його легко заблокувати.

Особливості:
* Доступний на всіх платформах VadevodIVE
* Звичайна витрата заряду батареї на мобільних пристроях
* Гнучке налаштування для різних пристроїв і ОС
* Працює за протоколами TCP і UDP</translation>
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
        <translation>WireGuard — сучасний і простий VPN-протокол, що забезпечує стабільне підключення й чудову продуктивність на всіх пристроях. Він використовує фіксовані налаштування шифрування й дає меншу затримку та вищу швидкість передавання даних, ніж OpenVPN. Проте WireGuard легко розпізнається системами DPI за характерними сигнатурами пакетів, тож його легко заблокувати.

Особливості:
* Доступний на всіх платформах VadevodIVE
* Низьке енергоспоживання на мобільних пристроях
* Мінімум налаштувань
* Легко виявляється системами DPI (вразливий до блокування)
* Працює за протоколом UDP</translation>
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
        <translation>CorvaneWG — сучасний VPN-протокол на основі WireGuard, що поєднує просту архітектуру з високою продуктивністю на всіх пристроях. Він усуває головну вразливість WireGuard (легке виявлення системами DPI) за допомогою вдосконалених методів обфускації, завдяки чому VPN-трафік не відрізнити від звичайного інтернет-трафіку.

CorvaneWG — чудовий вибір для тих, кому потрібне швидке й непомітне VPN-підключення.

Особливості:
* Доступний на всіх платформах VadevodIVE
* Низька витрата заряду батареї на мобільних пристроях
* Мінімум налаштувань
* Не виявляється системами аналізу трафіку (DPI)
* Працює за протоколом UDP</translation>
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
        <translation>IKEv2 у поєднанні із шифруванням IPSec — сучасний і надійний VPN-протокол. Він швидко відновлює підключення під час зміни мережі або пристрою, тому ідеально підходить для мінливих мережевих умов. Він забезпечує добру безпеку й швидкість, але легко розпізнається системами DPI і вразливий до блокування.

Особливості:
* У VadevodIVE доступний лише у Windows
* Низька витрата заряду батареї на мобільних пристроях
* Мінімум налаштувань
* Виявляється системами аналізу DPI (легко блокується)
* Працює за протоколом UDP (порти 500 і 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS-сервіс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>Після встановлення Corvane створить

 файлове сховище на вашому сервері. Ви зможете звертатися до нього через
 FileZilla або інші SFTP-клієнти, а також підключити його як диск на своєму пристрої,
 щоб працювати з ним напряму.

Докладну інформацію можна
 знайти в розділі підтримки «Створення файлового сховища SFTP». </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Проксі-сервер Telegram MTProto. Дає змогу клієнтам Telegram підключатися через ваш сервер за протоколом MTProto. Підтримує режим FakeTLS для обходу блокувань на основі DPI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Проксі Telegram MTProto на основі Telemt (Rust). Підтримує режими secure і TLS fronting з необов’язковим маскуванням трафіку.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>WEB-проксі Telegram. Клієнти підключаються за HTTPS до імені хоста, а сервер передає трафік на офіційний MTProxy. Потрібні домен, порти 80 і 443 та застосунок Telegram із підтримкою WEB.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>Немає помилки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>Функцію не реалізовано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>Фонову службу не запущено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>Вибраний протокол не підтримується на цій платформі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>Не вдалося зберегти налаштування; воно залишилося без змін.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>Перевірку сервера не пройдено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>Порт на сервері вже зайнятий. Перевірте інше ПЗ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>Помилка сервера: немає контейнера Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>Помилка сервера: збій Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>Встановлення скасовано користувачем</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>Користувач не входить до групи sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>Помилка сервера: помилка менеджера пакетів</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>На сервері не встановлено пакет sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>Домашній каталог користувача на сервері недоступний</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>Дію заборонено в sudoers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>Потрібен пароль користувача</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Помилка Docker: runc не працює з cgroups v2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>Помилка сервера: точки монтування cgroup не існує</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Помилка Docker: досягнуто ліміту завантажень образів</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>Помилка сервера: застаріле ядро Linux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>Помилка сервера: конфігурація сервера XRay неправильна або не читається</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>Помилка сервера: на сервері XRay немає клієнтів VLESS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>Помилка сервера: не вдалося прочитати ключі XRay Reality із сервера</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>Помилка сервера: середовище виконання контейнерів, доступне для встановлення на цьому сервері, не підтримується.
 Встановіть Docker Engine на сервер вручну й спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>Помилка середовища виконання контейнерів: службу не запущено.
 Перевірте службу середовища виконання контейнерів на сервері або зачекайте близько хвилини й спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>Помилка сервера: не вдалося зберегти ключі XRay, що зберігаються на сервері. Налаштування не змінено, наявні конфігурації й далі працюють. Перевірте, чи доступний сервер, і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>Помилка сервера: не вдалося створити TLS-сертифікат на сервері XRay. Попередні налаштування не змінено. Спробуйте ще раз або використайте Reality.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>Помилка сервера: XRay відхилив нову конфігурацію. Нічого не змінено, сервер працює з попередніми налаштуваннями.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>Помилка сервера: XRay не запустився з новою конфігурацією. Попередні налаштування відновлено, сервер знову працює.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>Помилка сервера: XRay не приймає підключень, а попередню конфігурацію відновити не вдалося. Сервер потребує уваги: перевірте його через SSH або перевстановіть протокол.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>Помилка сервера: не вдалося видалити попередній том даних. Встановлення поверх нього зберегло б старі ключі, і конфігурації, які ви хотіли відкликати, працювали б і далі. Перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>Помилка сервера: XRay не зміг створити ключі на сервері. Перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>Старий контейнер XRay не запускається, тому його ключі зберегти не можна. Якщо застосувати ці налаштування, його буде перестворено з новими ключами, і всі наявні конфігурації перестануть працювати.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>Налаштування не надіслано: порт має бути числом від 1 до 65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>Налаштування не надіслано: підмережа адрес VPN має бути IPv4-адресою</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>Налаштування не надіслано: ім’я хоста або домену може містити лише літери, цифри, дефіси й крапки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>Налаштування не надіслано: публічний хост має бути ім’ям хоста або IP-адресою, доступною іншим пристроям</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>Налаштування не надіслано: параметр сміттєвого пакета або магічного заголовка має бути числом або діапазоном, наприклад 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>Налаштування не надіслано: неправильна адреса електронної пошти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>Помилка сервера: запущений VPN-сервіс не прийняв зміну. Нічого не видано; перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Помилка сервера: не всі контейнери вдалося видалити. Список у застосунку не змінено; перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>Помилка сервера: не вдалося видалити контейнер. Список у застосунку не змінено; перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>Помилка сервера: сервер не прийняв команду перезавантаження.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>Помилка сервера: не вдалося запустити або зупинити сервіс. Його стан у застосунку не змінено.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>Помилка сервера: контейнер не залишається запущеним (він зупинився або постійно перезапускається). Перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>Помилка сервера: надісланий на сервер файл надійшов не повністю (диск сервера заповнений або доступний лише для читання?). Нічого не перезавантажено.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>Помилка сервера: не вдалося перезапустити VPN-сервіс після зміни. Перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>Помилка сервера: не вдалося створити клієнтський сертифікат на сервері. Нічого не видано.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>Помилка сервера: середовище виконання контейнерів Docker відмовилося запускати контейнер.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>Помилка сервера: на диску сервера не залишилося вільного місця.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>Помилка сервера: не вдалося оновити сертифікат сервера або список відкликаних сертифікатів. Щойно строк дії спливе, клієнтам буде відмовлено в підключенні; перевірте сервер і спробуйте ще раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>Помилка сервера: сервіс не запустився у своєму контейнері. Налаштування, що застосовувалися, не збережено.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>Помилка сервера: збій на етапі встановлення «внутрішня мережа»: контейнер не зміг приєднатися до мережі програми на сервері. Незавершений контейнер видалено; перевірте Docker на сервері й установіть знову.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>Помилка сервера: збій на етапі встановлення «тунельний пристрій»: не вдалося створити тунельний пристрій контейнера. Незавершений контейнер видалено; установіть знову.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>Помилка сервера: збій на етапі встановлення «центр сертифікації»: не вдалося створити центр сертифікації та ключі сервера. Незавершений контейнер видалено; установіть знову.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>Помилка сервера: збій на етапі встановлення «конфігурація»: файли сервісу не записано в контейнер. Незавершений контейнер видалено; установіть знову.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>Попередження сервера: строк дії центру сертифікації сервера спливає, і його не можна продовжити. Перевстановіть протокол на сервері до цієї дати; після неї клієнтів буде відхилено.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>Запит SSH відхилено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>Запит SSH перервано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>Внутрішня помилка SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>Неправильний приватний ключ або парольна фраза</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>Вибраний формат приватного ключа не підтримується, використовуйте ключі openssh ED25519 або PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>Минув час очікування підключення до сервера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>Підключення відхилено: на порту SSH сервера ніхто не відповідає</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>Хост недоступний: немає мережевого маршруту до сервера</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>Ім’я хоста не знайдено: перевірте адресу сервера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>Ключ сервера змінився з часу останнього підключення. Якщо сервер не перевстановлювали, хтось може перехоплювати підключення.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>Помилка SCP: загальний збій</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>Немає конфігурації OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>Помилка сервера керування OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>Немає виконуваного файлу OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Помилка допоміжної служби Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>Служба тунелю не відповіла: перевірте, що її встановлено й запущено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>Підключення не встановлено вчасно: VPN-сервер не відповів</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>Фонова служба зупинилася, тому підключення завершено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>Не вдалося визначити адресу сервера за іменем: перевірте підключення до мережі й адресу сервера</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>Службі тунелю не вдалося налаштувати тунель</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>Фоновій службі не вдалося запустити програму VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch увімкнено, але не вдалося дізнатися адреси тунелю: підключення завершено, щоб не залишати його без захисту</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch увімкнено, але фонова служба не змогла його задіяти: підключення завершено, щоб не залишати його без захисту</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>Фонова служба не відповіла вчасно, тому підключення завершено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>Процес тунелю не відповів вчасно, тому підключення завершено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN зупинився, тому підключення завершено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>Служба тунелю завершила підключення до того, як його було встановлено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Не вдається підключитися: активне інше VPN-підключення</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN зупинився з критичною помилкою; її повідомлення є в журналі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>Не вдається налаштувати мережевий адаптер OpenVPN TAP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>Помилка пулу VPN: немає вільних адрес</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>Збій OpenSSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Рушій Xray не запустився або несподівано зупинився</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>Помічник тунельного пристрою (tun2socks) несподівано зупинився</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>Конфігурація не містить ні контейнерів, ні облікових даних для підключення до сервера</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>Не вдається відкрити файл конфігурації</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>VPN-протоколи не встановлено.
 Спершу встановіть VPN-контейнер</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>Резервні копії не можна імпортувати тут. Скористайтеся «Відновити з резервної копії».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>Файл резервної копії пошкоджений або має неправильний формат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Цей застарілий формат підписки Corvane більше не підтримується</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>Цей протокол більше не підтримується. Виберіть інший протокол або видаліть цей контейнер у налаштуваннях сервера.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>Цю конфігурацію створено в новішій версії застосунку, і вона підтримується не повністю. Оновіть застосунок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>Конфігурація більша за 1 МіБ і не імпортована</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>Резервна копія завелика для відновлення: у ній може бути не більше 10 000 серверів, а її розмір — не більше 64 МіБ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>Деякі конфігурації з резервної копії не відновлено, бо вони потребують новішої версії застосунку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>Цей профіль OpenVPN не можна використати: він містить рядок, який цей застосунок не виконує</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>Файл, вказаний у цьому профілі OpenVPN, не можна використати</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>Цей профіль OpenVPN вказує файл на цьому комп’ютері, який більше не зчитується під час підключення. Імпортуйте профіль знову</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>Конфігурації потрібен параметр, який ця програма не підтримує</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>Посилання має починатися зі схеми малими літерами, наприклад vless://, і перед нею нічого не має бути</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>Адреса сервера не є ні IP-адресою, ні ім’ям хоста: імпортуйте сервер знову</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>Це файл налаштувань XRay, а не конфігурація підключення. Імпортуйте його на сторінці «Конфігурації XRay» через «Імпорт налаштувань».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>Помилка VPN-підключення</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>Помилка під час отримання конфігурації з API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>Цю конфігурацію вже додано до застосунку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>У відповіді сервера отримано порожню конфігурацію</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>Минув час очікування відповіді сервера на запит API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>Помилка SSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>Немає публічного ключа CGW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>Не вдалося розшифрувати відповідь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>Немає списку доступних сервісів</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>Перевищено ліміт конфігурацій для підписки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>Оновіть застосунок, щоб користуватися цією функцією</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>Термін вашої підписки Corvane Premium закінчився.
 Перевірте пошту — там інструкції з продовження.
 Якщо листа немає, зверніться до нашої підтримки.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>Не вдалося обробити покупку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>Активну підписку не знайдено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>Придбаних підписок не знайдено. Спершу оформіть підписку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>Цю адресу ел. пошти вже використано для пробного періоду</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>Потрібна перевірка CAPTCHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>Неправильна CAPTCHA. Спробуйте ще раз</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA оновлено. Спробуйте ще раз</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>Забагато запитів. Спробуйте пізніше</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>Немає покупок для відновлення. Якщо у вас є активна підписка, переконайтеся, що ви ввійшли в той самий обліковий запис, з якого її купували.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>Платіж очікує підтвердження. Завершіть оплату, а потім відновіть підписку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>Ця збірка не підключена до онлайн-сервісу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>Помилка QFile: не вдалося відкрити файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>Помилка QFile: помилка під час читання файлу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>Помилка QFile: немає доступу до файлу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>Помилка QFile: невідома помилка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>Помилка QFile: критична помилка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>Помилка QFile: операцію перервано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>Транзакцію скасовано користувачем</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>Помилка оплати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Внутрішня помилка Google Play, спробуйте пізніше</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>Оплата недоступна, спробуйте пізніше</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>У вас уже є ця підписка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>Ця підписка недоступна для купівлі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>Під час операції сталася помилка мережі, перевірте підключення до інтернету</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>Внутрішня помилка</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>Сервіс SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>URI SS закороткий</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>Плагін ss %1 не підтримується</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 поверх Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>транспорт %1 поверх Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>Не знайдено двокрапку між методом і паролем</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>Не знайдено символ @ між паролем та ім’ям хоста</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>Не знайдено двокрапку між ім’ям хоста й портом</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>У посиланні не вказано адресу сервера</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>У посиланні не вказано метод або пароль</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>шифр %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>Неправильне посилання ssd: має починатися з ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>Неправильне посилання ssd: помилка розбору base64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>Неправильне посилання ssd: помилка розбору JSON</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>Неправильне посилання ssd: JSON: немає поля %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>Неправильне посилання ssd: JSON: поле %1 має бути типу &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>Неправильне посилання ssd: JSON: поле %1 має бути допустимим номером порту</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>Неправильне посилання ssd: шифрування rc4-md5 не підтримується у v2ray-core</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>Неправильне посилання ssd: JSON: немає методу або пароля</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>Неправильне посилання ssd: JSON: поле %1 має бути масивом</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>Пропуск неправильного сервера ssd: сервер має бути об’єктом</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>Пропуск неправильного сервера ssd: немає обов’язкового поля %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>Пропуск неправильного сервера ssd: поле %1 має бути типу &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>Сервер підписки %1 пропущено: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>його пароль не є текстом.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>немає адреси або порту.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>Рядок VMess має починатися з &apos;vmess://&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>Рядок VMess має бути коректним рядком base64</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON не повинен бути порожнім</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>Поле add відсутнє.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>Поле id відсутнє.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>Тип безпеки %1 не підтримується</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>Неправильний URL vmess://</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>Неправильний протокол streamSettings: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Зашифрований Client Hello (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>У посиланні не вказано пароль</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>Транспорт %1 не підтримується</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>захист %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>маскувальний заголовок поверх чистого TCP (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>У посиланні не вказано публічний ключ REALITY (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>Збережений ключ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>Поточний ключ сервера: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>дані порожні</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>дані вкладені надто глибоко або надто великі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>дані обриваються, не дійшовши до кінця</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>неочікуваний текст біля позиції %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>Перевстановіть до %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>Клієнтів буде відхилено з %1.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 не запустився у своєму контейнері.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>Останні рядки його журналу:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>Доступно в Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>Ім’я сервера</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>Не вдалося прочитати збережений список дозволених DNS-серверів.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>Не вдалося прочитати збережений DNS-сервер.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>Не вдалося прочитати збережений режим маршрутизації; увесь трафік іде через VPN, доки режим не вибрано.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>Не вдалося прочитати збережений список прочитаних новин.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>Не вдалося прочитати збережені конфігурації XRay.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>Не вдалося прочитати збережений список сайтів.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>Не вдалося прочитати збережений список застосунків.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>Не вдалося прочитати збережені обрані локації.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>запис у папку %1 неможливий (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>запис у файл неможливий (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>Файл налаштувань вдалося прочитати не повністю.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 Його копію в початковому вигляді збережено в %2; програма продовжить роботу з тим, що вдалося прочитати.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>Не вдалося прочитати деякі налаштування.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>не вдалося записати файл (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 Не вдалося зберегти його копію; програма працює далі з тим, що вдалося прочитати, і нічого не змінює в тому, що прочитати не вдалося.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>Зміни налаштувань не вдається зберегти в %1: %2. Їх буде втрачено після закриття програми.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>це символьне посилання, а програма не записує файли через посилання</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>файл не читається (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>Збережений список серверів вдалося прочитати не повністю.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>Виберіть мову</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>адреса сервера порожня</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>в IPv6-адресі після «%» можна вказати лише просте ім’я або номер інтерфейсу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>це ні повністю записана IP-адреса, ні ім’я хоста з літер, цифр, дефісів і крапок</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>Підписка закінчилася. Продовжте її</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>Підписка скоро закінчиться</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>Налаштування сервера</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>Не можна змінити сервер під час спроби підключення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>Не можна змінити сервер під час активного підключення</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>Застарілі конфігурації API v1 більше не підтримуються. Видаліть цей сервер, щоб продовжити.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>Видаліть цю застарілу конфігурацію за допомогою дії «Видалити».</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>Сховати пароль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>Введіть адресу IPv4 або IPv6, наприклад 1.1.1.1 або 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>Усі налаштування скинуто до типових значень</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>Не вдалося зберегти файл %1: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>Сортування</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>За регіонами</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>За абеткою</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>Підписка %1 закінчилася</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>Продовжте підписку, щоб і далі користуватися VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>Продовжити підписку</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>Цю адресу ел. пошти вже використано для пробного періоду. Подобається сервіс? Перейдіть на Premium</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>Конфігурацію API видалено</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>Сервер «%1» видалено</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 успішно встановлено.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>Конфігурацію API перезавантажено</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>Країну підключення змінено на %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>Введіть цифри з картинки, щоб продовжити</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>Відключитися</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>Перейти на сайт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>Продовжуючи, ви приймаєте &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Умови використання&lt;/a&gt; та &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Політику конфіденційності&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>Введіть правильне значення</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>Поле не може бути порожнім</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>Якщо оновлення не встановлюється, напишіть нам</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>Відповімо в чаті</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>Пошта підтримки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>Завантажити оновлення вручну</translation>
    </message>
</context>
<context>
    <name>VpnConnection</name>
    <message>
        <location filename="../vpn/vpnconnection.cpp" line="+109"/>
        <source>Mbps</source>
        <translation>Мбіт/с</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <location filename="../vpn/vpnprotocol.cpp" line="+91"/>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>Відключення...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>Перепідключення...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися. Вам доведеться поділитися підключенням знову.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>Конфігурацію сервера буде оновлено. Усі користувачі, з якими ви поділилися підключенням, більше не зможуть до нього підключитися. Вам доведеться поділитися підключенням знову.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>Конфігурацію сервера буде оновлено. Якщо XRay на сервері застарів, контейнер буде перестворено з поточною версією; підключення, якими ви вже поділилися, працюватимуть і далі.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>Сервер зараз не зміниться. Нові налаштування застосуються під час наступного підключення.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: введіть правильну IP-адресу або доменне ім’я</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>Хост: введіть правильну IP-адресу або доменне ім’я</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: задайте maxConcurrency або maxConnections, але не обидва</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>Неправильний формат JSON</translation>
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
        <translation>Немає</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>Зберегти налаштування?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>Не можна змінити налаштування під час активного підключення</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>Посилання використовує %1, що ця програма не підтримує.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>Параметр посилання «%1» пропущено.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>В IPv6-адреси посилання немає закривної дужки.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>Після адреси в посиланні стоїть щось, крім порту.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>Порт у посиланні — не число.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>Посилання VLESS має починатися з vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>Параметри XHTTP у посиланні (extra) — не об’єкт JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>параметр XHTTP «%1»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>Параметр XHTTP «%1» у посиланні має значення хибного типу.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>порожній хост</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>Посилання не є правильно записаною адресою.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>немає порту</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>маскувальний заголовок поверх чистого TCP (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>Транспорт %1 не підтримується</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>Тип безпеки %1 не підтримується</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>У посиланні не вказано публічний ключ REALITY (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>немає uuid</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>Введіть адресу без порту: для порту є окреме поле</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4-адреса — це чотири числа від 0 до 255 без нулів на початку</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>Петльова, невизначена, link-local або multicast-адреса недоступна іншим пристроям</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>Введіть IPv6-адресу без імені інтерфейсу</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>Це неправильна IPv6-адреса</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>Порт має бути від 1 до 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>Порт має бути від 1 до 65535 і записаний без початкових нулів</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU має бути від 576 до 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU має бути від 576 до 65535 і записаний без початкових нулів</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>Введіть ім’я хоста</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>Ім’я хоста не може містити пробілів</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>Ім’я хоста не може бути довшим за 253 символи</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>Це ім’я не можна перетворити на ASCII-ім’я хоста</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>Кожна частина імені хоста — від 1 до 63 літер, цифр або дефісів; вона не може починатися чи закінчуватися дефісом</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>Введіть повне ім’я хоста, наприклад vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>Для сертифіката потрібне ім’я хоста, а не IP-адреса</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>Введіть ім’я хоста або IP-адресу</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>Цей формат підписки більше не підтримується</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Цей застарілий тип підписки Corvane більше не можна використовувати для підключення в цій версії застосунку.
Видаліть сервер із застосунку, щоб продовжити.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>Не можна видалити сервер під час активного підключення</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>Вказаний у профілі файл %1 не вдається прочитати</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>Не вдається прочитати вказані в профілі файли: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>Профіль вказує файл %1 за відносним шляхом: відкрийте профіль з його папки</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>Вказаний у профілі файл %1 розташований поза папкою профілю</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>Файл %1, указаний у профілі, доступний через символічне посилання %2, яке міг створити чи змінити інший обліковий запис</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>Вказаний у профілі файл %1 відкривається через символічне посилання</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>Файл %1, указаний у профілі, належить іншому обліковому запису</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>Файл %1, указаний у профілі, не є звичайним файлом</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>Вказаний у профілі файл %1 не є файлом ключа чи облікових даних</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>Профіль вказує файл облікових даних проксі %1 усередині блоку &lt;connection&gt;, де OpenVPN не може вбудувати їх</translation>
    </message>
</context>
</TS>
