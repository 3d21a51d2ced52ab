<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>यह पता मान्य IP पता नहीं लगता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>नया DNS सर्वर जोड़ा गया: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>DNS सर्वर पहले से मौजूद है: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>DNS सर्वर हटाया गया: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>फ़ाइल नहीं खुल सकी: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>फ़ाइल से JSON डेटा पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>फ़ाइल में JSON डेटा ऐरे नहीं है: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>इंपोर्ट पूरा हुआ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>एक्सपोर्ट पूरा हुआ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%2 में से %1</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;आपके क्षेत्र में उपलब्ध नहीं है। यदि VPN चालू है, तो उसे बंद करें, पिछली स्क्रीन पर लौटें और फिर से कोशिश करें।&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>ऐप जोड़ा गया: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>यह ऐप पहले ही जोड़ा जा चुका है</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>चुने गए ऐप जोड़ दिए गए हैं</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>ऐप हटाया गया: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>जारी रखने के लिए चित्र में दिखे अंक दर्ज करें</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>चित्र के अंक</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>कैस्केड कनेक्शन</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>कैस्केड एंडपॉइंट और पोर्ट उस प्रवेश सर्वर का पता और पोर्ट हैं जो ट्रैफ़िक को इस सर्वर तक भेजता है। नए क्लाइंट कॉन्फ़िगरेशन इस सर्वर के पते और पोर्ट के बजाय इन्हीं से कनेक्ट होंगे। मौजूदा कॉन्फ़िगरेशन नहीं बदलते</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>कैस्केड एंडपॉइंट</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>%1 के रूप में सहेजा जाएगा</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>कैस्केड पोर्ट</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>कॉन्फ़िगरेशन तैयार होते समय डिस्कनेक्ट नहीं किया जा सकता</translation>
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
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>कनेक्ट है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>तैयारी हो रही है...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>डिस्कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>फिर से कनेक्ट हो रहा है...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>काटें (&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>सभी चुनें (&amp;S)</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>&quot;%1&quot; में कुछ नहीं मिला</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>कुछ नहीं मिला। वर्तनी जाँचें या खोज बदलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>अभी कोई लोकेशन उपलब्ध नहीं है</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>सभी दिखाएँ</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>अमेरिका महाद्वीप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>ओशिनिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>विशेष</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>उत्तरी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>पश्चिमी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>मध्य और पूर्वी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>दक्षिणी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>पश्चिमी एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>मध्य एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>दक्षिणी एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>पूर्वी एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>दक्षिण-पूर्वी एशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>उत्तरी अमेरिका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>मध्य अमेरिका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>कैरिबियन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>दक्षिण अमेरिका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>उत्तरी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>पश्चिमी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>मध्य अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>पूर्वी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>दक्षिणी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>ऑस्ट्रेलिया और न्यूज़ीलैंड</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>मेलानेशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>माइक्रोनेशिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>पोलिनेशिया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>नॉर्डिक देश</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>बाल्टिक देश</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>यूनाइटेड किंगडम और आयरलैंड</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>दक्षिण-पश्चिमी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>दक्षिण-पूर्वी यूरोप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>काकेशस और तुर्की</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>अरब प्रायद्वीप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>लेवांत और मेसोपोटामिया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>ग्रेटर एंटिलीज़</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>लेसर एंटिलीज़</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>बहामास और दक्षिणी कैरिबियन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>साहेल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>गिनी की खाड़ी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>अटलांटिक पश्चिमी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>पूर्वी अफ़्रीका (मुख्य भूमि)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>दक्षिण-पूर्वी अफ़्रीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>हिंद महासागर के द्वीप</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>अनुमति-सूचियाँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>बनाए गए</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>अनुमति-सूची वाले नेटवर्क के लिए</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>देश या क्षेत्र</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>क्रमबद्ध करें</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>कोई संख्या या रेंज दर्ज करें, जैसे 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>क्या यह आपका सर्वर है?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>सर्वर एक %1 कुंजी से अपनी पहचान देता है, फ़िंगरप्रिंट
%2
इसकी तुलना सर्वर पर दिखने वाले फ़िंगरप्रिंट से करें। दोनों मेल खाएँ, तभी जारी रखें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>सर्वर अपनी %1 कुंजी से अपनी पहचान देता है, फ़िंगरप्रिंट
%2
इसकी तुलना सर्वर पर दिखने वाले फ़िंगरप्रिंट से करें (ssh-keygen -l -f %3)। दोनों मेल खाएँ, तभी जारी रखें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>भरोसा करें और जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>कॉन्फ़िगरेशन स्ट्रिंग में mKCP सेटिंग्स %1 शामिल नहीं हैं: इसे इम्पोर्ट करने वाला इनके लिए इंजन के डिफ़ॉल्ट मान इस्तेमाल करेगा।</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>कनेक्शन बनाते समय प्रोटोकॉल नहीं बदला जा सकता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान प्रोटोकॉल नहीं बदला जा सकता</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>सर्वर दिखाएँ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 पुराना हो चुका है और अब समर्थित नहीं है। आगे उपयोग के लिए CorvaneWG 3.1 कंटेनर नए सिरे से इंस्टॉल करना होगा।</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN प्रोटोकॉल</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>इंस्टॉल किया गया प्रोटोकॉल चुनें या नया जोड़ें</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>कुछ साइटों या ऐप्स को VPN कनेक्शन से और बाकी को सीधे खोलने देता है</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>सर्वर पर स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>चालू 
इस सर्वर के लिए बंद नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>साइट के आधार पर स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>चालू</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>लिंक की स्कीम %1 से पहले टेक्स्ट में खाली जगह है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>लिंक की स्कीम छोटे अक्षरों में %1 लिखी जानी चाहिए।</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>फ़ाइल की %1 सेटिंग समर्थित नहीं है और छोड़ दी गई।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>फ़ाइल में %1 [Peer] सेक्शन हैं, लेकिन प्रोग्राम एक कनेक्शन में एक ही पीयर रखता है। हर पीयर को अलग कनेक्शन के रूप में इंपोर्ट करें।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>पंक्ति %1 (Endpoint) में वैकल्पिक पोर्ट के साथ होस्ट नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>फ़ाइल में Endpoint नहीं है।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>फ़ाइल में PrivateKey, Address या PublicKey में से कोई एक नहीं है।</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>मान टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>मान मानक base64 में 32 बाइट की कुंजी नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>मान वैकल्पिक प्रीफ़िक्स वाले पतों की सूची नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>मान न तो होस्ट नाम है, न ही पता।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>मान 1 से 65535 तक का पोर्ट नंबर नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>मान 576 से 65535 तक की संख्या नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>मान 0 से 65535 तक की संख्या या रेंज नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>मान सूची नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>मान में %1 रेंज हैं, जो एक कनेक्शन की अनुमत %2 से अधिक हैं।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>मान में एक ऐसी प्रविष्टि है जो टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>मान में एक ऐसी प्रविष्टि है जो पता रेंज नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>मान अपने पैरामीटर के प्रारूप में नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>मान मौजूद नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>मान मान्य नहीं है।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>पंक्ति में कोई नियंत्रण वर्ण, बाइट-ऑर्डर मार्क या ASCII से बाहर का वर्ण है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>पंक्ति उन 253 बाइट से लंबी है जिन्हें OpenVPN एक पंक्ति के रूप में पढ़ता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN इस पंक्ति को अलग तरह से पढ़ सकता है: इसके उद्धरण चिह्न, बैकस्लैश और टैग जाँचें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>पंक्ति ऐसा ब्लॉक खोलती है जिसकी यहाँ अनुमति नहीं है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>कोई ब्लॉक समाप्त नहीं होता, या किसी दूसरे ब्लॉक के भीतर समाप्त होता है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>%1 की सामग्री वह कुंजी, प्रमाणपत्र या क्रेडेंशियल नहीं है जो उसे होना चाहिए।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>डायरेक्टिव %1 में तर्कों की ऐसी संख्या है जिसे OpenVPN स्वीकार नहीं करता।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>डायरेक्टिव %1 ऐसा ट्रांसपोर्ट बताता है जो क्लाइंट का नहीं है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>डायरेक्टिव %1 में ऐसा मान है जिसे प्रोग्राम समर्थित नहीं करता।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>डायरेक्टिव %1 किसी फ़ाइल का नाम देता है: प्रोफ़ाइल फिर से इंपोर्ट करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>डायरेक्टिव %1 में बताई गई फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>OpenVPN प्रोफ़ाइल की पंक्ति %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>कनेक्शन इस Xray दस्तावेज़ को अस्वीकार करता है: %1।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>कनेक्ट करते समय दस्तावेज़ का %1 छोड़ दिया जाता है।</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>दस्तावेज़ का outbound %1 ट्रैफ़िक ले जाता है, और कनेक्शन उसके प्रोटोकॉल या ट्रांसपोर्ट का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>कनेक्ट करते समय दस्तावेज़ का outbound %1 छोड़ दिया जाता है।</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>प्रोफ़ाइल TLS के बजाय स्थिर कुंजी (secret) का उपयोग करती है, जिसका यह प्रोग्राम समर्थन नहीं करता।</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>प्रोफ़ाइल में क्लाइंट के प्रमाणीकरण का कोई तरीका नहीं है: cert और key, pkcs12 या auth-user-pass का उपयोग करें।</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>%1 में सर्वर पता अस्वीकार किया गया: %2।</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>सदस्यता का सर्वर %1 इंपोर्ट नहीं किया गया: केवल उसका पहला सर्वर इंपोर्ट होता है।</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (पंक्ति %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>कनेक्शन का %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>पंक्ति %1: WireGuard में कोई [%2] अनुभाग नहीं होता।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>पंक्ति %1 (%2) किसी भी अनुभाग से पहले है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>पंक्ति %1 (%2) [%3] अनुभाग में होनी चाहिए, [%4] में नहीं।</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>फ़ाइल में कोई [Peer] अनुभाग नहीं है: इसमें कनेक्ट करने के लिए कोई सर्वर नहीं है।</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>पंक्ति %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>DNS सर्च डोमेन %1 समर्थित नहीं है और छोड़ दिया गया।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>केवल दो DNS सर्वर समर्थित हैं: %1 छोड़ दिया गया।</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>लिंक का होस्ट</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>इस कॉन्फ़िगरेशन में OpenVPN सेटअप है। OpenVPN कॉन्फ़िगरेशन में हानिकारक स्क्रिप्ट हो सकती हैं, इसलिए इसे तभी जोड़ें जब आपको इसके प्रदाता पर पूरा भरोसा हो. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;इंपोर्ट किए गए कॉन्फ़िगरेशन में संभावित रूप से खतरनाक पंक्तियाँ मिलीं:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>निजी कुंजी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>उपयोगकर्ता नाम और पासवर्ड</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>प्रॉक्सी का उपयोगकर्ता नाम और पासवर्ड</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS कुंजी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>प्रमाणपत्र निरस्तीकरण सूची, हर कनेक्शन पर फिर से पढ़ी जाती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>प्रमाणपत्र</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;प्रोफ़ाइल इस कंप्यूटर की ये फ़ाइलें कॉन्फ़िगरेशन में पढ़ती है:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;कनेक्ट करते समय प्रोफ़ाइल की ये पंक्तियाँ छोड़ दी जाती हैं: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>सर्वर पर पिछली सेटिंग्स बहाल कर दी गईं; सहेजी गई सेटिंग्स नहीं बदलीं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>सर्वर पर पिछली सेटिंग्स बहाल नहीं की जा सकीं (%1)।</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>सर्वर के IP पते में एक से अधिक पोर्ट विभाजक &quot;:&quot; हैं। पोर्ट के साथ IPv6 पता [पता]:पोर्ट के रूप में लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>कोष्ठक में सर्वर का IP पता एक IPv6 पता होना चाहिए, जो [पता] या [पता]:पोर्ट के रूप में लिखा हो</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>सर्वर का IP पता न तो पूरा लिखा IP पता है और न ही अक्षरों, अंकों, हाइफ़न और बिंदुओं से बना होस्ट नाम</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 सर्वर पर मिला लेकिन जोड़ा नहीं गया: %2 इसे सर्वर के पेज पर हटाएँ या फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 सफलतापूर्वक इंस्टॉल हो गया. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 सर्वर पर पहले से इंस्टॉल है. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
सर्वर पर पहले से इंस्टॉल कंटेनर जोड़ दिए गए</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
सर्वर पर पहले से इंस्टॉल कंटेनर मिले। इंस्टॉल किए गए सभी कंटेनर ऐप में जोड़ दिए गए हैं</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>सर्वर सफलतापूर्वक जोड़ा गया</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>सर्वर &apos;%1&apos; रीबूट हो गया</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>सर्वर &apos;%1&apos; के पैकेज अपडेट हो गए</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>सर्वर &apos;%1&apos; से सभी कंटेनर हटा दिए गए</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>सर्वर &apos;%1&apos; हटा दिया गया</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>&quot;%1&quot; की सहेजी गई कुंजी भुला दी गई। अगले कनेक्शन पर सर्वर जो कुंजी दिखाएगा, वह सहेजी जाएगी।</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>सेटिंग्स सफलतापूर्वक अपडेट हो गईं</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>%1 की कैश की गई प्रोफ़ाइल साफ़ की गई</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 को सर्वर &apos;%2&apos; से हटा दिया गया</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>JSON डेटा पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>JSON डेटा ऐरे नहीं है</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>IPv6 साइटें केवल WireGuard-आधारित टनल से रूट होती हैं: OpenVPN और Xray टनल IPv6 को रोकते हैं, इसलिए उनके ज़रिए ये साइटें नहीं खुल सकतीं।</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>नई साइट जोड़ी गई: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>साइट हटाई गई: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>साइट सूची साफ़ कर दी गई!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>फ़ाइल नहीं खुल सकी: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>इंपोर्ट पूरा हुआ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>एक्सपोर्ट पूरा हुआ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>प्रीमियम में उपलब्ध</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>आंतरिक त्रुटि के कारण प्रॉक्सी शुरू नहीं हो सकी। ऐप को फिर से शुरू करके देखें</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>लोकल प्रॉक्सी शुरू नहीं हो सकी। जाँचें कि पोर्ट खाली है या नहीं</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>VPN चालू होने के कारण लोकल प्रॉक्सी बंद हो गई</translation>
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
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>अधिकतम</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>VadevodIVE सूचना</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>असुरक्षित नेटवर्क मिला: </translation>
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
        <translation>VPN कनेक्ट है</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN डिस्कनेक्ट है</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>निर्देश %1, पंक्ति %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>%1 से सेवाएँ हटाई जा रही हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>आमतौर पर इसमें 5 मिनट से ज़्यादा नहीं लगते</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>गेटवे एंडपॉइंट</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>गेटवे प्रॉक्सी स्टोरेज</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>गेटवे सार्वजनिक कुंजी</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>सेटिंग्स सहेजी गईं</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>डेव गेटवे परिवेश</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>कनेक्शन बनाते समय प्रोटोकॉल नहीं बदला जा सकता</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान प्रोटोकॉल नहीं बदला जा सकता</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>लॉगिंग चालू है</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>डेव गेटवे चालू है</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>स्प्लिट टनलिंग चालू है</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>स्प्लिट टनलिंग बंद है</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - जंक पैकेट की संख्या</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - जंक पैकेट का न्यूनतम आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - जंक पैकेट का अधिकतम आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - पहला विशेष जंक पैकेट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - दूसरा विशेष जंक पैकेट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - तीसरा विशेष जंक पैकेट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - चौथा विशेष जंक पैकेट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - पाँचवाँ विशेष जंक पैकेट</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - अतिरिक्त कंटेंट पैडिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - इतने समय बाद नई कुंजी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - नई कुंजी का टाइमआउट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - इतने समय बाद अस्वीकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive टाइमआउट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - हैंडशेक के अधिकतम प्रयास</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - Cookie Reply पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG सेटिंग्स</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 576 और 65535 के बीच होना चाहिए</translation>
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
        <translation>सर्वर सेटिंग्स</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - जंक पैकेट की संख्या</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - जंक पैकेट का न्यूनतम आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - जंक पैकेट का अधिकतम आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - Cookie reply पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport पैकेट का जंक आकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport पैकेट का मैजिक हेडर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - विशेष जंक 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - विशेष जंक 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - विशेष जंक 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - विशेष जंक 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - विशेष जंक 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - अतिरिक्त कंटेंट पैडिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - इतने समय बाद नई कुंजी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - नई कुंजी का टाइमआउट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - इतने समय बाद अस्वीकार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive टाइमआउट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - हैंडशेक के अधिकतम प्रयास</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>H1-H4 फ़ील्ड के मान अलग-अलग होने चाहिए</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>फ़ील्ड S1 + इनिशिएशन संदेश का आकार (148) का मान S2 + रिस्पॉन्स संदेश का आकार (92) + S3 + cookie reply का आकार (64) + S4 + ट्रांसपोर्ट पैकेट का आकार (32) के बराबर नहीं होना चाहिए</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG सेटिंग्स</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>VPN पता सबनेट</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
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
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>OpenVPN सेटिंग्स</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN पता सबनेट</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>नेटवर्क प्रोटोकॉल</translation>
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
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>एन्क्रिप्शन अपने-आप तय करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>साइफ़र</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS प्रमाणीकरण</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>VPN के बाहर DNS अनुरोध ब्लॉक करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>क्लाइंट कॉन्फ़िगरेशन के अतिरिक्त कमांड</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>कमांड:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>सर्वर कॉन्फ़िगरेशन के अतिरिक्त कमांड</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>%1 को सर्वर से हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>सक्रिय कंटेनर हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>%1 सेटिंग्स</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>कनेक्शन विकल्प दिखाएँ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>कनेक्शन विकल्प %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>WG सेटिंग्स</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 576 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>सर्वर सेटिंग्स</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>WG सेटिंग्स</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN पता सबनेट</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Flow मोड</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>खाली</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>उन ऐप्स के लिए जिन्हें QUIC चाहिए। ब्राउज़र में पेज लोड होना रुक सकता है।</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision केवल RAW (TCP) ट्रांसपोर्ट और TLS या Reality सुरक्षा के साथ उपलब्ध है।</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>कोई नहीं</translation>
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
        <translation>mKCP ट्रांसपोर्ट के साथ REALITY समर्थित नहीं है। &quot;कोई नहीं&quot; या TLS चुनें।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>फ़िंगरप्रिंट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>सर्वर नाम (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>मान्य IP पता या डोमेन नाम दर्ज करें</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>XRay को नई कुंजियों के साथ फिर से बनाएँ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>XRay VLESS सेटिंग्स</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>सेटिंग्स के बारे में और जानें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>ट्रांसपोर्ट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Flow मोड</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>सेटिंग्स रीसेट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>सेटिंग्स रीसेट करें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>XRay की सभी सेटिंग्स डिफ़ॉल्ट पर लौट आएँगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>सेटिंग्स डिफ़ॉल्ट पर रीसेट हो गईं। सर्वर पर लागू करने के लिए &quot;सहेजें&quot; दबाएँ।</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>XRay कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>JSON फ़ाइलें (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>कॉन्फ़िगरेशन सहेजा गया</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>XRay कॉन्फ़िगरेशन खोलें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>कॉन्फ़िगरेशन सफलतापूर्वक इंपोर्ट हुआ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>कॉन्फ़िगरेशन इंपोर्ट नहीं हो सका</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>XRay कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>मौजूदा सेटिंग्स से कॉन्फ़िगरेशन बनाएँ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>सेटिंग्स एक्सपोर्ट करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>सेटिंग्स इंपोर्ट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>JSON फ़ॉर्मैट में</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>अभी कोई सहेजा गया कॉन्फ़िगरेशन नहीं है।
मौजूदा सेटिंग्स से एक बनाएँ।</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>कॉन्फ़िगरेशन लागू करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>कॉन्फ़िगरेशन एक्सपोर्ट करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>कॉन्फ़िगरेशन हटाएँ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>कॉन्फ़िगरेशन हटाएँ?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>यह कार्रवाई वापस नहीं ली जा सकती।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>ट्रांसपोर्ट</translation>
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
        <translation>उन्नत उपयोगकर्ताओं के लिए</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>mKCP सेटिंग्स</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>ट्रांसमिशन समय अंतराल (ms)। मान्य सीमा: 10–100।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>अपलिंक क्षमता (MB/s)। अधिकतम: 2147483647।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>डाउनलिंक क्षमता (MB/s)। अधिकतम: 2147483647।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>पैकेट का अधिकतम आकार बाइट में। सीमा: 576–1460।</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>कंजेशन विंडो गुणक। न्यूनतम: 1।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>भेजने की विंडो बाइट में। यह mtu से छोटी नहीं होनी चाहिए। Xray को तय करने देने के लिए खाली छोड़ें।</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>HTTP प्रोफ़ाइल</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>मान्य IP पता या डोमेन नाम दर्ज करें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>पाथ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>gRPC हेडर बंद करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>SSE हेडर बंद करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>सेशन और सीक्वेंस</translation>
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
        <translation>अपलोड किया गया डेटा अनुरोध में कहाँ रखा जाता है</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>ट्रैफ़िक शेपिंग</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>अपलिंक चंक का आकार बाइट में। अधिकतम: 2147483647। 0 = बंद।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>अधिकतम बफ़र किए गए POST। सीमा: 0–2147483647।</translation>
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
        <translation>पैडिंग और मल्टीप्लेक्सिंग</translation>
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
        <translation>चालू</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>बंद</translation>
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
        <translation>सीमा</translation>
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
        <translation>डिफ़ॉल्ट</translation>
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
        <translation>maxConcurrency या maxConnections में से केवल एक सेट करें, दोनों नहीं</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>HTTP keep-alive अवधि। पूर्णांक, ऋणात्मक भी हो सकता है।</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>आपके सर्वर पर एक DNS सेवा इंस्टॉल है, और यह केवल VPN के ज़रिए उपलब्ध है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>DNS पता आपके सर्वर के पते जैसा ही है। आप DNS को सेटिंग्स में &quot;कनेक्शन&quot; टैब में कॉन्फ़िगर कर सकते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 को सर्वर से हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>चल रहे सर्वर से CorvaneDNS हटाया नहीं जा सकता</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>सेटिंग्स लॉक हैं: कनेक्शन का समय समाप्त हो गया (त्रुटि कोड %1)। फिर से कोशिश करने के लिए पेज दोबारा खोलें।</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>प्रॉक्सी टैग ठीक 32 हेक्साडेसिमल वर्णों (0-9, A-F) का होना चाहिए, या इसे खाली छोड़ें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>मान्य डोमेन नाम दर्ज करें</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>मान्य IPv4 पता दर्ज करें</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>NAT आंतरिक IP: मान्य IPv4 पता दर्ज करें</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Telegram कनेक्शन लिंक</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>इन सेटिंग्स के बारे में और पढ़ें</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Telegram कनेक्शन लिंक का उपयोग करें</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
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
        <translation>कॉपी हो गया</translation>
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
        <translation>या प्रॉक्सी का विवरण मैन्युअल रूप से दर्ज करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>सीक्रेट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>यह कैसे करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>%1 को सर्वर से हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>प्रॉक्सी बंद हो जाएगी और सभी उपयोगकर्ताओं की पहुँच समाप्त हो जाएगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>सर्वर तक पहुँचा नहीं जा सका — सेटिंग्स उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>मूल सीक्रेट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>जनरेट नहीं किया गया</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>नया सीक्रेट जनरेट करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>नया सीक्रेट जनरेट करें?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>सभी मौजूदा कनेक्शन लिंक काम करना बंद कर देंगे। उपयोगकर्ताओं को नए लिंक चाहिए होंगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>जनरेट करें</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>सार्वजनिक होस्ट / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>सर्वर का IP अपने-आप उपयोग करने के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>%1 के रूप में सहेजा जाएगा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ यह कनेक्शन लिंक में सर्वर के IP की जगह लेगा। सुनिश्चित करें कि यह होस्ट/डोमेन आपके सर्वर की ओर इंगित करता है।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>सर्वर पोर्ट</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS शायद 443 के अलावा अन्य पोर्ट पर काम न करे</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>%1 के साथ प्रचारित चैनल चुनें; टैग बॉट के संदेश में दिए गए 32 हेक्साडेसिमल वर्ण होते हैं, या खाली छोड़ें।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>प्रचारित चैनल का टैग (वैकल्पिक)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>%1 से मिले 32 हेक्स वर्ण</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>प्रॉक्सी टैग ठीक 32 हेक्साडेसिमल वर्णों (0-9, A-F) का होना चाहिए।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>प्रॉक्सी टैग ठीक 32 हेक्साडेसिमल वर्णों (0-9, A-F) का होना चाहिए। उपयोग न हो तो खाली छोड़ें।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>टैग यहाँ से लें</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>ट्रांसपोर्ट मोड</translation>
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
        <translation>मानक MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>FakeTLS डोमेन</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>डोमेन FakeTLS क्लाइंट सीक्रेट में एन्कोड किया जाता है (ee + base_secret + hex(domain))। इसे HTTPS / TLS 1.3 का समर्थन करना चाहिए।</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ डोमेन बदलने से पहले जारी किए गए सभी FakeTLS कनेक्शन लिंक अमान्य हो जाएँगे।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>अतिरिक्त सीक्रेट</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>मौजूदा उपयोगकर्ताओं को डिस्कनेक्ट किए बिना धीरे-धीरे बदलाव के लिए अतिरिक्त सीक्रेट जोड़ें।</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>वेब लिंक</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>ऐप लिंक</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>अतिरिक्त सीक्रेट जोड़ें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>वर्कर मोड</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>FakeTLS मोड में वर्कर अपने-आप 0 पर सेट होते हैं।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>वर्कर की संख्या</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>आंतरिक IP</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>डायग्नोस्टिक्स</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>डायग्नोस्टिक्स रीफ़्रेश करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>सार्वजनिक पोर्ट पहुँच योग्य है</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Telegram अपस्ट्रीम पहुँच योग्य है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>कनेक्ट हुए क्लाइंट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>कॉन्फ़िगरेशन का पिछला रीफ़्रेश</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>आँकड़ों का एंडपॉइंट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>रीफ़्रेश हो रहा है…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>डायग्नोस्टिक्स रीफ़्रेश करने के लिए ↻ दबाएँ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>सेटिंग्स बदलने पर प्रॉक्सी कनेक्शन लिंक बदल जाएगा। पुराना लिंक काम करना बंद कर देगा।</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>MTProxy सेटिंग्स</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>इंटरनेट कनेक्शन नहीं है। MTProxy सेटिंग्स बदलने के लिए इंटरनेट से कनेक्ट करें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy शुरू हो गया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy बंद हो गया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>पहले MTProxy डिप्लॉय करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>MTProxy कनेक्शन लिंक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>MTProxy हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>MTProxy चालू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>सेटिंग्स बदलने के लिए MTProxy चालू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>नया सीक्रेट सहेजा गया। MTProxy शुरू होने पर यह लागू होगा।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>सर्वर NAT / Docker ब्रिज के पीछे है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>यदि आपका सर्वर इंटरनेट से सीधे उपलब्ध नहीं है (जैसे Docker या निजी नेटवर्क), तो चालू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>बाहरी IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>NAT बाहरी IP: मान्य IPv4 पता दर्ज करें</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>रिमोट SFTP फ़ोल्डर को लोकल ड्राइव के रूप में माउंट करने के लिए ये चरण पूरे करें: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. WinFsp का नवीनतम संस्करण इंस्टॉल करें।&lt;br&gt;2. SSHFS-Win का नवीनतम संस्करण इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. macFUSE का नवीनतम संस्करण इंस्टॉल करें।&lt;br&gt;2. SSHFS का नवीनतम संस्करण इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>फ़ोल्डर माउंट नहीं हुआ: सर्वर की कुंजी पर भरोसा नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>सेटिंग्स सफलतापूर्वक अपडेट हो गईं</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>SFTP सेटिंग्स</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>डिवाइस पर फ़ोल्डर माउंट करें</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>विस्तृत निर्देश</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>पोर्ट 1 से 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>पासवर्ड खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>उपयोगकर्ता नाम खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>सेटिंग्स सफलतापूर्वक अपडेट हो गईं</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>SOCKS5 सेटिंग्स</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>कनेक्शन सेटिंग्स बदलें</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>पासवर्ड</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>सेटिंग्स लॉक हैं: कनेक्शन का समय समाप्त हो गया (त्रुटि कोड %1)। फिर से कोशिश करने के लिए पेज दोबारा खोलें।</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>इंटरनेट कनेक्शन नहीं है। TProxy सेटिंग्स बदलने के लिए इंटरनेट से कनेक्ट करें।</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS प्रमाणपत्र के लिए मान्य ईमेल दर्ज करें</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy शुरू हो गया</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy बंद हो गया</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>TProxy सेटिंग्स</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Telegram WEB प्रॉक्सी के बारे में और पढ़ें</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Telegram WEB प्रॉक्सी लिंक का उपयोग करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>पहले होस्टनेम सेट करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Telegram कनेक्शन लिंक</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>TProxy WEB प्रॉक्सी लिंक</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>या प्रॉक्सी का विवरण मैन्युअल रूप से दर्ज करें।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>सीक्रेट</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>यह कैसे करें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>WEB को सपोर्ट करने वाला Telegram क्लाइंट चाहिए (Desktop का प्रायोगिक संस्करण)। सामान्य MTProxy लिंक काम नहीं करेंगे।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>TProxy हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 को सर्वर से हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>प्रॉक्सी बंद हो जाएगी और सभी उपयोगकर्ताओं की पहुँच समाप्त हो जाएगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>TProxy चालू करें</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>सेटिंग्स बदलने के लिए TProxy चालू करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>सर्वर तक पहुँचा नहीं जा सका — सेटिंग्स उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>होस्टनेम</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>%1 के रूप में सहेजा जाएगा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>ज़रूरी। DNS A रिकॉर्ड को इस सर्वर पर इंगित करें। इसके आगे CDN न लगाएँ।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ACME ईमेल</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy इसका उपयोग Let&apos;s Encrypt प्रमाणपत्र जारी करने के लिए करता है।</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>कैरियर मोड</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>MTProxy वर्कर</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Telemt सेटिंग्स</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>इंटरनेट कनेक्शन नहीं है। Telemt सेटिंग्स बदलने के लिए इंटरनेट से कनेक्ट करें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt शुरू हो गया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt बंद हो गया</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>पहले Telemt डिप्लॉय करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Telemt कनेक्शन लिंक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Telemt हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Telemt चालू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>सेटिंग्स बदलने के लिए Telemt चालू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>नया सीक्रेट सहेजा गया। Telemt शुरू होने पर यह लागू होगा।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>सार्वजनिक IP मैन्युअल रूप से सेट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>डिफ़ॉल्ट रूप से प्रॉक्सी अपना सार्वजनिक IP अपने-आप पहचानती है। इसे मैन्युअल रूप से बदलने के लिए चालू करें, जैसे जब सर्वर NAT / Docker ब्रिज के पीछे हो</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>सार्वजनिक IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>सार्वजनिक IP: मान्य IPv4 पता दर्ज करें</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>सेटिंग्स सफलतापूर्वक अपडेट हो गईं</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Tor वेबसाइट सेटिंग्स</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>वेबसाइट का पता</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>यह पता खोलने के लिए &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; का उपयोग करें।</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>आपकी onion साइट बनने के बाद Tor नेटवर्क में इसे उपलब्ध होने में कुछ मिनट लगते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>WordPress कॉन्फ़िगर करते समय इस onion पते को डोमेन के रूप में सेट करें।</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>समाचार और सूचनाएँ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>VadevodIVE के बारे में</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>डेव कंसोल</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>ऐप बंद करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>आपके पास VadevodIVE का नवीनतम संस्करण है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>अपडेट की जाँच नहीं हो सकी</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Corvane का समर्थन करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane एक मुफ़्त और ओपन-सोर्स ऐप है। अगर आपको यह पसंद है, तो आप डेवलपर्स का समर्थन कर सकते हैं।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>संपर्क</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Telegram ग्रुप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>सुविधाओं पर चर्चा के लिए</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>सहायता बॉट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>ऐप से जुड़ी मदद के लिए</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>समीक्षा और बग रिपोर्ट के लिए</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>सोर्स कोड देखें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>आधिकारिक वेबसाइट पर जाएँ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>संस्करण कॉपी करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>कनेक्शन बनाते समय सर्वर लोकेशन नहीं बदली जा सकती</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर लोकेशन नहीं बदली जा सकती</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>पसंदीदा में पहले से %1 लोकेशन हैं। एक हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>सेवा की जानकारी</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>सदस्यता समाप्त हो गई</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>सदस्यता जल्द समाप्त होगी</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>सदस्यता नवीनीकृत करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान डिवाइस अनलिंक नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>लोकल प्रॉक्सी चलते समय डिवाइस अनलिंक नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>क्या आप वाकई इस डिवाइस को अनलिंक करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>API कॉन्फ़िगरेशन फिर से लोड करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>इससे डिवाइस आपकी सदस्यता से अनलिंक हो जाएगा। इसे कभी भी फिर से कनेक्ट करने के लिए डिवाइस की सदस्यता सेटिंग्स में &quot;%1&quot; दबाएँ।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>सक्रिय डिवाइस</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>अभी कनेक्ट हुए डिवाइस प्रबंधित करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>आप पहचानकर्ता &quot;सहायता&quot; टैब में पा सकते हैं, या ऐप के पुराने संस्करणों में &apos;+&apos; और फिर पेज के ऊपर तीन बिंदुओं पर टैप करके।</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (यह डिवाइस)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>सहायता टैग: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>पिछला अपडेट: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>दूसरे डिवाइस पर कैसे कनेक्ट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Corvane वेबसाइट पर सेटअप गाइड</translation>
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
        <translation>राउटर</translation>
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
        <translation>VadevodIVE कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>कॉन्फ़िगरेशन निरस्त कर दिया गया है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>नई %1 कॉन्फ़िगरेशन फ़ाइल जनरेट करें?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>आपकी पिछली कॉन्फ़िगरेशन फ़ाइल काम करना बंद कर देगी, और उससे कनेक्ट करना संभव नहीं होगा</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>मौजूदा %1 कॉन्फ़िगरेशन फ़ाइल निरस्त करें?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>पसंदीदा में पहले से %1 लोकेशन हैं। एक हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>राउटर सेटअप या CorvaneWG ऐप के लिए</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>कुछ लोकेशन के लिए नए कॉन्फ़िगरेशन उपलब्ध हैं। हम फ़ाइलें अपडेट करने की सलाह देते हैं</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल डाउनलोड करें</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल के विकल्प</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>%1 कॉन्फ़िगरेशन फ़ाइल</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>नई कॉन्फ़िगरेशन फ़ाइल जनरेट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>पहले बनाई गई फ़ाइल काम करना बंद कर देगी</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>मौजूदा कॉन्फ़िगरेशन फ़ाइल निरस्त करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>दूसरे सर्वर द्वारा उपयोग में</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>चल रही है: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>API कॉन्फ़िगरेशन फिर से लोड करें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान API कॉन्फ़िगरेशन फिर से लोड नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>क्या आप वाकई इस डिवाइस को अनलिंक करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>API कॉन्फ़िगरेशन फिर से लोड करें</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>इससे डिवाइस आपकी सदस्यता से अनलिंक हो जाएगा। इसे कभी भी फिर से कनेक्ट करने के लिए डिवाइस की सदस्यता सेटिंग्स में &quot;%1&quot; दबाएँ।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान डिवाइस अनलिंक नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>लोकल प्रॉक्सी चलते समय डिवाइस अनलिंक नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>ऐप से हटाएँ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>लोकल प्रॉक्सी चलते समय सर्वर हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>सदस्यता समाप्त हो गई</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>सदस्यता जल्द समाप्त होगी</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>सदस्यता नवीनीकृत करें</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>सदस्यता की स्थिति</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>इस तारीख तक मान्य</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>सक्रिय कनेक्शन</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>कुछ देशों के कॉन्फ़िगरेशन अपडेट हुए हैं। अपडेट की गई कॉन्फ़िगरेशन फ़ाइलें डाउनलोड करके इंस्टॉल करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>लोकल प्रॉक्सी</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>सदस्यता कुंजी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>दूसरे डिवाइस पर कनेक्ट करने के लिए</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें प्रबंधित करें</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>सक्रिय डिवाइस</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>अभी कनेक्ट हुए डिवाइस प्रबंधित करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>दूसरे डिवाइस पर कैसे कनेक्ट करें</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>इस डिवाइस को अनलिंक करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>ऐप से हटाएँ</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>%1 कनेक्शन कुंजी</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>कुंजी कॉपी करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>कुंजी फ़ाइल के रूप में सहेजें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>कुंजी का टेक्स्ट दिखाएँ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>%1 सदस्यता कुंजी</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane ऐप में QR कोड पढ़ने के लिए मुख्य मेनू में + → &apos;QR कोड&apos; पर टैप करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>हमारे तकनीकी सहायता विशेषज्ञ किसी भी समय आपकी मदद के लिए उपलब्ध हैं</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>बिलिंग और ऑर्डर के लिए ईमेल</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>सहायता टैग</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान स्प्लिट टनलिंग सेटिंग्स बदली नहीं जा सकतीं</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>ऐप के आधार पर स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>VPN के ज़रिए</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>सीधे</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>सूची के ऐप्स VPN के ज़रिए नहीं चलेंगे</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>केवल सूची के ऐप्स VPN के ज़रिए चलेंगे</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>%1 हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>ऐप का नाम</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>ऑटो स्टार्ट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>हर बार डिवाइस चालू होने पर ऐप शुरू करें</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>ऑटो कनेक्ट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>ऐप शुरू होने पर VPN से कनेक्ट करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>छोटा करके शुरू करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>ऐप को छोटा करके शुरू करें (ऑटो स्टार्ट चालू होने पर काम करता है)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>समाचार सूचना</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>अपठित समाचार के लिए सूचना आइकन दिखाएँ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>अपडेट की अपने-आप जाँच करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>शुरू होने पर ऐप का नया संस्करण जाँचें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>लॉगिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>चालू</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>बंद</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>सेटिंग्स रीसेट करें और ऐप से सारा डेटा हटाएँ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>सेटिंग्स रीसेट करें और ऐप से सारा डेटा हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>सभी सेटिंग्स डिफ़ॉल्ट पर रीसेट हो जाएँगी। इंस्टॉल की गई सभी VadevodIVE सेवाएँ सर्वर पर बनी रहेंगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सेटिंग्स रीसेट नहीं की जा सकतीं</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>बैकअप फ़ाइलें (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>बैकअप फ़ाइल सहेजें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>बैकअप फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>बैकअप फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>बैकअप फ़ाइल से सेटिंग्स इंपोर्ट करें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>सभी मौजूदा सेटिंग्स रीसेट हो जाएँगी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान बैकअप से सेटिंग्स पुनर्स्थापित नहीं की जा सकतीं</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>अपने कॉन्फ़िगरेशन का बैकअप लें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>आप अपनी सेटिंग्स बैकअप फ़ाइल में सहेज सकते हैं, ताकि अगली बार ऐप इंस्टॉल करने पर उन्हें पुनर्स्थापित कर सकें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>बैकअप में VadevodIVE में जोड़े गए सभी सर्वर के पासवर्ड और निजी कुंजियाँ होंगी। यह जानकारी सुरक्षित जगह पर रखें।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>बैकअप बनाएँ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>बैकअप से पुनर्स्थापित करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>CorvaneDNS का उपयोग करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>यदि सर्वर पर CorvaneDNS इंस्टॉल है</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS सर्वर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>जब CorvaneDNS उपयोग में या इंस्टॉल न हो</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>साइट के आधार पर स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>चुनें कि किन साइटों को VPN के ज़रिए खोलना है</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>VPN के बिना नेटवर्क कनेक्शन ब्लॉक करता है</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>प्राथमिक DNS खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>सेटिंग्स सहेजी गईं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>डिफ़ॉल्ट DNS सेटिंग्स पुनर्स्थापित करें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>सेटिंग्स रीसेट हो गई हैं</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>डिफ़ॉल्ट सर्वर कस्टम DNS का समर्थन नहीं करता</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS सर्वर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>यदि CorvaneDNS उपयोग में या इंस्टॉल न हो</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>प्राथमिक DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>द्वितीयक DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>डिफ़ॉल्ट पुनर्स्थापित करें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>सहेजें</translation>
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
        <translation>सक्रिय कनेक्शन के दौरान KillSwitch सेटिंग्स बदली नहीं जा सकतीं</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>चालू करें ताकि नेटवर्क ट्रैफ़िक सुरक्षित VPN टनल से ही जाए और कनेक्शन टूटने पर आपका IP और DNS अनुरोध गलती से उजागर न हों</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>सॉफ़्ट KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>VPN अचानक डिस्कनेक्ट होने पर इंटरनेट एक्सेस ब्लॉक हो जाता है</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>DNS अपवाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>KillSwitch सक्रिय होने पर यहाँ दिए DNS सर्वर उपलब्ध रहेंगे।</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>पतों की फ़ाइलें (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>पतों की फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>पते सहेजें</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>DNS अपवाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>KillSwitch सक्रिय होने पर यहाँ दिए DNS सर्वर उपलब्ध रहेंगे</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>%1 हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4 पता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>पते इंपोर्ट / एक्सपोर्ट करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>इंपोर्ट किए गए पते मौजूदा पतों में जोड़ें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>पतों की सूची बदलें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>पतों की सूची सहेजें</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>पोर्ट ज़रूरी है</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>पोर्ट %1 और %2 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>पोर्ट %1 इस डिवाइस पर पहले से उपयोग में है। कोई दूसरा चुनें</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>पोर्ट सहेजा गया: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>लोकल प्रॉक्सी केवल Corvane Premium के लिए उपलब्ध है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>मौजूदा सर्वर का पता नहीं चल सका</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>लोकल प्रॉक्सी पहले से किसी दूसरे सर्वर के लिए चालू है</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>लोकल प्रॉक्सी चालू नहीं हो सकी। पोर्ट (%1-%2) जाँचें</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>लोकल प्रॉक्सी बंद हो गई</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>पोर्ट %1 उपयोग में है — खाली पोर्ट %2 चुना गया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN बंद। लोकल प्रॉक्सी चल रही है: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>लोकल प्रॉक्सी चल रही है: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>लोकल प्रॉक्सी</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>कुछ ऐप्स, जैसे ब्राउज़र एक्सटेंशन, VPN के बजाय इस प्रॉक्सी से प्रीमियम सेवा का उपयोग कर सकते हैं। एक समय में VPN या लोकल प्रॉक्सी में से केवल एक ही सक्रिय हो सकता है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>लोकल प्रॉक्सी पहले से &quot;%1&quot; के लिए चल रही है। इस सर्वर के साथ उपयोग करने के लिए उसे वहाँ बंद करें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>और जानें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>पता और पोर्ट</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>कॉपी हो गया: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>लॉग फ़ाइलें (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>लॉग फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>लॉग सहेजे नहीं जा सके। बाद में फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>टनल</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>अभी कोई लॉग नहीं है</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>आर्काइव फ़ाइलें (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>सभी लॉग साफ़ करें?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>ऐप और टनल के लॉग डिवाइस से हटा दिए जाएँगे और वापस नहीं आ सकेंगे</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>लॉग साफ़ कर दिए गए हैं</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>लॉग फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>लॉग सहेजे नहीं जा सके। बाद में फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>लॉगिंग</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>लॉग से सहायता टीम को समस्या समझने में मदद मिलती है</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>लॉग रिकॉर्ड करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>रिकॉर्डिंग 14 दिनों बाद बंद हो जाती है और लॉग हटा दिए जाते हैं</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>टनल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>कनेक्शन की घटनाएँ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>ऐप की घटनाएँ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>सभी लॉग सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>दोनों लॉग वाला .zip आर्काइव</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>सभी लॉग साफ़ करें</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>समाचार और सूचनाएँ</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर रीबूट नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>इंस्टॉल किए गए सभी कंटेनर ऐप में जोड़ दिए गए हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>कोई नया इंस्टॉल किया गया कंटेनर नहीं मिला</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>कुछ अपडेट, जैसे नया कर्नेल, रीबूट के बाद ही लागू होते हैं। क्या आप अभी सर्वर रीबूट करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>रीबूट करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>पहले से इंस्टॉल Corvane सेवाओं के लिए सर्वर जाँचें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>यदि वे नहीं दिख रही थीं, तो उन्हें ऐप में जोड़ें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>सर्वर पैकेज अपडेट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>डिस्ट्रीब्यूशन के पैकेज मैनेजर से सिस्टम अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>क्या आप सर्वर पर पैकेज अपडेट करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>अपडेट में कुछ मिनट लग सकते हैं। सर्वर पर Corvane सेवाएँ कुछ देर के लिए फिर से शुरू हो सकती हैं। सर्वर रीबूट नहीं होगा।</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>%1 पर पैकेज अपडेट हो रहे हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>इसमें कुछ मिनट लग सकते हैं</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>सर्वर रीबूट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>क्या आप सर्वर रीबूट करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>रीबूट में लगभग 30 सेकंड लग सकते हैं। क्या आप वाकई आगे बढ़ना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>सर्वर को ऐप से हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>क्या आप सर्वर को ऐप से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>इंस्टॉल की गई सभी VadevodIVE सेवाएँ सर्वर पर बनी रहेंगी।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>सर्वर से Corvane सॉफ़्टवेयर हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>क्या आप सर्वर से Corvane सॉफ़्टवेयर हटाना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर से Corvane सॉफ़्टवेयर नहीं हटाया जा सकता</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>सर्वर की सहेजी गई कुंजी भूलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>केवल तब, जब सर्वर दोबारा बनाया गया हो या उसकी SSH कुंजी बदली गई हो</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>क्या आप सर्वर की सहेजी गई कुंजी भूलना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>अगले कनेक्शन पर सर्वर जो कुंजी दिखाएगा, उस पर भरोसा करके उसे सहेजा जाएगा। ऐसा तभी करें जब आपको पता हो कि सर्वर की कुंजी क्यों बदली।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>भूलें</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>प्रोटोकॉल</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>सेवाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>प्रबंधन</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>सर्वर का नाम</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>%1 सेटिंग्स</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>यह प्रोटोकॉल अब समर्थित नहीं है।</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 पुराना है और इसमें नवीनतम सुरक्षा सुधार नहीं हैं, लेकिन यह काम करता रहेगा। बेहतर प्रोटोकॉल सुरक्षा के लिए सर्वर पर नया कंटेनर डिप्लॉय करके CorvaneWG 3.1 पर जाने की सलाह दी जाती है</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>%1 कनेक्शन सेटिंग्स</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>कनेक्शन कॉन्फ़िगरेशन बनाने के लिए &quot;कनेक्ट करें&quot; बटन पर क्लिक करें</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>%1 सर्वर सेटिंग्स</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>प्रोफ़ाइल साफ़ करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>%1 प्रोफ़ाइल साफ़ करें?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>कनेक्शन कॉन्फ़िगरेशन केवल इस डिवाइस के लिए हटाया जाएगा</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान %1 प्रोफ़ाइल साफ़ नहीं की जा सकती</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 को सर्वर से हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>सक्रिय कंटेनर हटाया नहीं जा सकता</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>सर्वर</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>साइट फ़ाइलें (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान स्प्लिट टनलिंग सेटिंग्स बदली नहीं जा सकतीं</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>डिफ़ॉल्ट सर्वर स्प्लिट टनलिंग का समर्थन नहीं करता</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>साइट फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>साइटें सहेजें</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>स्प्लिट टनलिंग</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>VPN के ज़रिए</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>सीधे</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>सूची के पते VPN के ज़रिए नहीं खुलेंगे</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>केवल यहाँ दी गई साइटें VPN के ज़रिए खुलेंगी</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>%1 हटाएँ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>वेबसाइट या IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>अतिरिक्त विकल्प</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>इंपोर्ट की गई साइटें मौजूदा साइटों में जोड़ें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>साइट सूची बदलें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>साइट सूची सहेजें</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>साइट सूची साफ़ करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>साइट सूची साफ़ करें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>सूची से सभी साइटें हटा दी जाएँगी।</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>मुफ़्त सुविधाएँ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>%n दिन का मुफ़्त ट्रायल शुरू करें</numerusform>
            <numerusform>%n दिन का मुफ़्त ट्रायल शुरू करें</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>सदस्यता लें — %2 के लिए %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>%n दिन मुफ़्त आज़माएँ</numerusform>
            <numerusform>%n दिन मुफ़्त आज़माएँ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>प्लान बदलें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>प्रीमियम सुविधाएँ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>Corvane का VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>अपनी ज़रूरत के अनुसार VPN सेवा चुनें।</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>मान्य ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>अपनी सदस्यता प्रबंधित करने के लिए</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>हम आपकी ट्रायल सदस्यता के लिए खाता बनाएँगे और सदस्यता से जुड़ी ज़रूरी सूचनाएँ इसी ईमेल पते पर भेजेंगे</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>बैकअप फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>बैकअप फ़ाइलें (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल खोलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>लॉग फ़ाइलें (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>लॉग फ़ाइल सहेजी गई</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>कुंजी डालें, कॉन्फ़िगरेशन फ़ाइल जोड़ें या QR कोड स्कैन करें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>कुंजी डालें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>कनेक्शन के अन्य विकल्प</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>Corvane का VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>VPN से कनेक्ट करने का सबसे आसान तरीका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>अपना VPN सर्वर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>अपने सर्वर पर Corvane VPN कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>बैकअप से पुनर्स्थापित करें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>कनेक्शन सेटिंग्स वाली फ़ाइल</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>मेरे पास कुछ नहीं है</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Corvane साइट</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>लॉग चालू करें</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>क्लाइंट लॉग एक्सपोर्ट करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>सहायता टैग</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP पता खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>लॉगिन खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>पासवर्ड/निजी कुंजी खाली नहीं हो सकती</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>अपना सर्वर कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>आपको सर्वर के क्रेडेंशियल चाहिए होंगे। सर्वर का IP और पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>सर्वर का IP पता [:पोर्ट]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>SSH उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>पासवर्ड या SSH निजी कुंजी</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>SSH कुंजी की शर्तें: समर्थित कुंजी प्रकार PEM फ़ॉर्मैट में ED25519 और RSA हैं। निजी कुंजी BEGIN/END पंक्तियों सहित चिपकाएँ। यदि आपकी कुंजी काम नहीं करती, तो एक संगत कुंजी जनरेट करें</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>सर्वर नहीं है?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - बिना जटिल सेटिंग्स के VPN सर्वर</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>अपना VPN सर्वर कैसे चलाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>कनेक्शन डेटा कहाँ से लें, VPS खरीदने के लिए चरण-दर-चरण निर्देश</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>आपके द्वारा दर्ज किया गया सारा डेटा पूरी तरह गोपनीय रहेगा और Corvane या किसी तीसरे पक्ष के साथ साझा या प्रकट नहीं किया जाएगा</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>इंस्टॉलेशन का प्रकार चुनें</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>VPN प्रोटोकॉल चुनें</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>सेटअप छोड़ें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>आमतौर पर इसमें 5 मिनट से ज़्यादा नहीं लगते</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>यह सर्वर पहले ही ऐप में जोड़ा जा चुका है</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane ने पाया है कि आपका सर्वर अभी दूसरा सॉफ़्टवेयर इंस्टॉल करने में व्यस्त है। Corvane इंस्टॉलेशन तब तक रुका रहेगा जब तक सर्वर दूसरा सॉफ़्टवेयर इंस्टॉल करना पूरा नहीं कर लेता</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>इंस्टॉल हो रहा है</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>इंस्टॉलेशन रद्द करें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS प्रमाणपत्र के लिए मान्य ईमेल दर्ज करें</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>पोर्ट 1 से 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>%1 इंस्टॉल हो रहा है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>विस्तार से</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>नेटवर्क प्रोटोकॉल</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>होस्टनेम</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>%1 के रूप में सहेजा जाएगा</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ACME ईमेल</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>DNS A रिकॉर्ड और इंटरनेट से पहुँच योग्य खाली पोर्ट 443 (HTTPS) और 80 (ACME) ज़रूरी हैं। यदि कोई भी पोर्ट व्यस्त या ब्लॉक है, तो प्रॉक्सी काम नहीं करेगी। सामान्य Telegram MTProxy लिंक काम नहीं करेंगे।</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN प्रोटोकॉल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>वह चुनें जो आपके लिए सबसे ज़्यादा महत्वपूर्ण है। बाद में आप दूसरे प्रोटोकॉल और अतिरिक्त सेवाएँ, जैसे DNS प्रॉक्सी और SFTP, इंस्टॉल कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>कैमरे को QR कोड की ओर रखें और कुछ सेकंड तक स्थिर रखें. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>चलिए शुरू करते हैं</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>कनेक्शन कुंजी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>vpn://... से शुरू होने वाली पंक्ति</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>कुंजी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>डालें</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>नया कनेक्शन</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>सामग्री छिपाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>सामग्री दिखाएँ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>WireGuard ऑबफ़्यूसकेशन चालू करें। यदि आपका प्रदाता WireGuard को ब्लॉक करता है, तो यह उपयोगी हो सकता है।</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>केवल भरोसेमंद स्रोतों से मिले कनेक्शन कोड का उपयोग करें। सार्वजनिक स्रोतों के कोड आपका डेटा चुराने के लिए बनाए गए हो सकते हैं।</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>बनाने की तारीख: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>पिछला हैंडशेक: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>प्राप्त डेटा: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>भेजा गया डेटा: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>अनुमत IP: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>निरस्त करें</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>क्लाइंट का नाम</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>फ़ील्ड खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>VadevodIVE ऐप के लिए</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>OpenVPN का मूल फ़ॉर्मैट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>OpenVPN कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>WireGuard का मूल फ़ॉर्मैट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>WireGuard कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>CorvaneWG का मूल फ़ॉर्मैट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>CorvaneWG कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>XRay का मूल फ़ॉर्मैट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>XRay कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>उपयोगकर्ता %1 का कॉन्फ़िगरेशन निरस्त करें?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>यह उपयोगकर्ता अब आपके सर्वर से कनेक्ट नहीं कर पाएगा।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>%1 से कनेक्शन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>%1 से कनेक्शन की सेटिंग्स वाली फ़ाइल</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>कॉन्फ़िगरेशन निरस्त किया गया</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>VPN एक्सेस शेयर करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>सर्वर प्रबंधन की अनुमति के बिना VPN एक्सेस शेयर करें</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>नया क्लाइंट</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>प्रोटोकॉल</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>कनेक्शन फ़ॉर्मैट</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>सर्वर और VPN का पूर्ण एक्सेस शेयर करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>अपने डिवाइस के लिए उपयोग करें, या उन लोगों के साथ शेयर करें जिन पर आप सर्वर प्रबंधन के लिए भरोसा करते हैं।</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE कॉन्फ़िगरेशन सहेजें</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>कॉन्फ़िगरेशन फ़ाइलें (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>कॉन्फ़िगरेशन स्ट्रिंग कॉपी करें</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>कनेक्शन सेटिंग्स दिखाएँ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane ऐप में QR कोड पढ़ने के लिए मुख्य मेनू में + → &apos;QR कोड&apos; पर टैप करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>यह कॉन्फ़िगरेशन QR कोड के लिए बहुत बड़ा है। इसके बजाय फ़ाइल शेयर करें या कनेक्शन सेटिंग्स कॉपी करें।</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>%1 का एक्सेस</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>%1 की एक्सेस सेटिंग्स वाली फ़ाइल</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>सर्वर और VPN का पूर्ण एक्सेस</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>हम सलाह देते हैं कि सर्वर का पूर्ण एक्सेस केवल अपने अतिरिक्त डिवाइस के लिए ही उपयोग करें।
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>अगर आप दूसरों के साथ पूर्ण एक्सेस शेयर करते हैं, तो वे सर्वर पर प्रोटोकॉल और सेवाएँ हटा और जोड़ सकते हैं, जिससे सभी उपयोगकर्ताओं के लिए VPN ठीक से काम नहीं करेगा. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>क्या आप सर्वर की सहेजी गई कुंजी भूलना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>भूलें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>14 दिनों बाद लॉगिंग बंद कर दी गई, लॉग फ़ाइलें हटा दी गईं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>बैकअप फ़ाइल से सेटिंग्स पुनर्स्थापित की गईं</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>लॉगिंग चालू है। यह 14 दिनों बाद अपने-आप बंद हो जाती है, और फिर सभी लॉग फ़ाइलें हटा दी जाती हैं।</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>हो गया। अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>अपडेट डाउनलोड नहीं हो सका। इसे %1 से मैन्युअल रूप से डाउनलोड करें</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>अभी कोई रिलीज़ नोट्स नहीं हैं</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>बेहतर</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>ठीक किया गया</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>अपडेट डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>ऐप अपडेट करें</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>निजी कुंजी का पासफ़्रेज़</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सेटिंग्स बदली नहीं जा सकतीं</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>सेटिंग्स सहेजें?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>केवल इस डिवाइस की सेटिंग्स बदली जाएँगी</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>त्रुटि कोड: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (संस्करण 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (संस्करण 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (संस्करण 1.5)</translation>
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
        <translation>REALITY, XRay के निर्माताओं द्वारा विकसित एक नया प्रोटोकॉल है, जिसे ख़ास तौर पर इंटरनेट की कड़ी सेंसरशिप से निपटने के लिए बनाया गया है। REALITY, TLS हैंडशेक के दौरान सेंसरशिप सिस्टम को पहचानता है और संदिग्ध ट्रैफ़िक को बिना रुकावट www.wikipedia.org जैसी वैध वेबसाइटों पर भेज देता है, साथ ही असली TLS प्रमाणपत्र देता है। इससे VPN ट्रैफ़िक बिना किसी विशेष कॉन्फ़िगरेशन के सामान्य वेब ट्रैफ़िक में पूरी तरह घुल-मिल जाता है।
VMess, VLESS और XTLS-Vision जैसे पुराने प्रोटोकॉल के विपरीत, REALITY में &quot;मित्र या शत्रु&quot; पहचानने की उन्नत अंतर्निहित व्यवस्था है, जो DPI और ट्रैफ़िक विश्लेषण के अन्य तरीकों से प्रभावी सुरक्षा देती है।

विशेषताएँ:
* सक्रिय जाँच (active probing) और DPI पहचान के प्रति प्रतिरोधी
* ट्रैफ़िक छिपाने के लिए किसी विशेष कॉन्फ़िगरेशन की ज़रूरत नहीं
* कड़ी सेंसरशिप वाले क्षेत्रों में बेहद प्रभावी
* डिवाइस पर बैटरी की न्यूनतम खपत
* TCP प्रोटोकॉल पर काम करता है</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG प्रोटोकॉल इंस्टॉल किया जाएगा। यह तेज़ कनेक्शन गति देता है और सबसे कठिन नेटवर्क स्थितियों में भी स्थिर काम करता है।</translation>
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
        <translation>Tor नेटवर्क में वेबसाइट</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>SFTP फ़ाइल शेयरिंग सेवा</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>SOCKS5 प्रॉक्सी सर्वर</translation>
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
        <translation>CorvaneWG, Corvane का WireGuard पर आधारित एक विशेष प्रोटोकॉल है। यह तेज़ कनेक्शन गति देता है और सबसे कठिन नेटवर्क स्थितियों में भी स्थिर काम करता है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - उच्च प्रदर्शन, तेज़ गति और कम ऊर्जा खपत वाला लोकप्रिय VPN प्रोटोकॉल।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN सबसे लोकप्रिय VPN प्रोटोकॉल है, जिसमें कॉन्फ़िगरेशन के लचीले विकल्प हैं। यह कुंजी के आदान-प्रदान के लिए SSL/TLS के साथ अपने सुरक्षा प्रोटोकॉल का उपयोग करता है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>यह प्रोटोकॉल अब समर्थित नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - आधुनिक, स्थिर प्रोटोकॉल, दूसरों से थोड़ा तेज़, सिग्नल जाने के बाद कनेक्शन फिर से जोड़ देता है। Android और iOS के नवीनतम संस्करणों में इसका अंतर्निहित समर्थन है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>REALITY के साथ XRay, VPN ट्रैफ़िक को वेब ट्रैफ़िक जैसा दिखाता है और सक्रिय जाँच (active probing) से बचाता है। इसे पहचानना बहुत कठिन है और यह तेज़ गति देता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>दो क्लिक में Tor नेटवर्क पर WordPress साइट डिप्लॉय करें।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>मौजूदा DNS सर्वर को अपने DNS सर्वर से बदलें। इससे आपकी गोपनीयता बढ़ेगी।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>फ़ाइलों को सुरक्षित रूप से रखने और भेजने के लिए अपने सर्वर पर फ़ाइल स्टोरेज बनाएँ।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Telegram MTProto प्रॉक्सी सर्वर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Telegram MTProto प्रॉक्सी (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Telegram WEB प्रॉक्सी (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN सबसे लोकप्रिय और भरोसेमंद VPN प्रोटोकॉल में से एक है। यह SSL/TLS एन्क्रिप्शन का उपयोग करता है, कई तरह के डिवाइस और ऑपरेटिंग सिस्टम का समर्थन करता है, और ओपन-सोर्स होने के कारण समुदाय इसे लगातार बेहतर बनाता है। यह गति और सुरक्षा के बीच अच्छा संतुलन देता है, लेकिन DPI सिस्टम इसे आसानी से पहचान लेते हैं, इसलिए इसे ब्लॉक किया जा सकता है।

विशेषताएँ:
* VadevodIVE के सभी प्लेटफ़ॉर्म पर उपलब्ध
* मोबाइल डिवाइस पर बैटरी की सामान्य खपत
* अलग-अलग डिवाइस और OS के लिए लचीली सेटिंग्स
* TCP और UDP दोनों प्रोटोकॉल पर काम करता है</translation>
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
        <translation>WireGuard एक आधुनिक, सरल VPN प्रोटोकॉल है, जो सभी डिवाइस पर स्थिर कनेक्शन और बेहतरीन प्रदर्शन देता है। यह तय एन्क्रिप्शन सेटिंग्स का उपयोग करता है, जिससे OpenVPN की तुलना में कम विलंब और तेज़ डेटा ट्रांसफ़र मिलता है। लेकिन अपने विशिष्ट पैकेट सिग्नेचर के कारण DPI सिस्टम WireGuard को आसानी से पहचान लेते हैं, इसलिए इसे ब्लॉक किया जा सकता है।

विशेषताएँ:
* VadevodIVE के सभी प्लेटफ़ॉर्म पर उपलब्ध
* मोबाइल डिवाइस पर कम ऊर्जा खपत
* न्यूनतम कॉन्फ़िगरेशन की ज़रूरत
* DPI सिस्टम आसानी से पहचान लेते हैं (ब्लॉक हो सकता है)
* UDP प्रोटोकॉल पर काम करता है</translation>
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
        <translation>CorvaneWG, WireGuard पर आधारित एक आधुनिक VPN प्रोटोकॉल है, जो सरल संरचना के साथ सभी डिवाइस पर उच्च प्रदर्शन देता है। यह उन्नत ऑबफ़्यूसकेशन तकनीकों से WireGuard की मुख्य कमज़ोरी (DPI सिस्टम द्वारा आसान पहचान) को दूर करता है, जिससे VPN ट्रैफ़िक सामान्य इंटरनेट ट्रैफ़िक से अलग नहीं दिखता।

तेज़ और छिपे हुए VPN कनेक्शन के लिए CorvaneWG एक बेहतरीन विकल्प है।

विशेषताएँ:
* VadevodIVE के सभी प्लेटफ़ॉर्म पर उपलब्ध
* मोबाइल डिवाइस पर बैटरी की कम खपत
* न्यूनतम सेटिंग्स की ज़रूरत
* ट्रैफ़िक विश्लेषण सिस्टम (DPI) इसे पहचान नहीं पाते
* UDP प्रोटोकॉल पर काम करता है</translation>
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
        <translation>IKEv2, IPSec एन्क्रिप्शन के साथ मिलकर, एक आधुनिक और भरोसेमंद VPN प्रोटोकॉल है। नेटवर्क या डिवाइस बदलने पर यह जल्दी से फिर कनेक्ट हो जाता है, इसलिए बदलते नेटवर्क वातावरण के लिए आदर्श है। यह अच्छी सुरक्षा और गति देता है, लेकिन DPI सिस्टम इसे आसानी से पहचान लेते हैं और इसे ब्लॉक किया जा सकता है।

विशेषताएँ:
* VadevodIVE में केवल Windows पर उपलब्ध
* मोबाइल डिवाइस पर बैटरी की कम खपत
* न्यूनतम कॉन्फ़िगरेशन की ज़रूरत
* DPI विश्लेषण सिस्टम पहचान लेते हैं (आसानी से ब्लॉक होता है)
* UDP प्रोटोकॉल पर काम करता है (पोर्ट 500 और 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS सेवा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>इंस्टॉलेशन के बाद Corvane आपके सर्वर पर

 फ़ाइल स्टोरेज बनाएगा। आप इसे
 FileZilla या अन्य SFTP क्लाइंट से एक्सेस कर सकेंगे, और अपने डिवाइस पर डिस्क माउंट करके
 सीधे अपने डिवाइस से भी उपयोग कर सकेंगे।

अधिक विस्तृत जानकारी आप
 सहायता अनुभाग में &quot;SFTP फ़ाइल स्टोरेज बनाएँ&quot; के अंतर्गत पा सकते हैं। </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Telegram MTProto प्रॉक्सी सर्वर। Telegram क्लाइंट को MTProto प्रोटोकॉल से आपके सर्वर के ज़रिए कनेक्ट करने देता है। DPI आधारित ब्लॉकिंग से बचने के लिए FakeTLS मोड का समर्थन करता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Telemt (Rust) पर आधारित Telegram MTProto प्रॉक्सी। वैकल्पिक ट्रैफ़िक मास्किंग के साथ secure और TLS fronting मोड का समर्थन करता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Telegram WEB प्रॉक्सी। क्लाइंट HTTPS से किसी होस्टनेम पर कनेक्ट होते हैं; सर्वर ट्रैफ़िक को आधिकारिक MTProxy तक पहुँचाता है। इसके लिए डोमेन, पोर्ट 80 और 443, और WEB को सपोर्ट करने वाला Telegram ऐप चाहिए।</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>कोई त्रुटि नहीं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>यह फ़ंक्शन लागू नहीं किया गया है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>बैकग्राउंड सेवा नहीं चल रही है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>चुना गया प्रोटोकॉल इस प्लेटफ़ॉर्म पर समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>सेटिंग सहेजी नहीं जा सकी; यह पहले जैसी ही बनी रहती है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>सर्वर की जाँच विफल रही</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>सर्वर पोर्ट पहले से उपयोग में है। किसी दूसरे सॉफ़्टवेयर की जाँच करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>सर्वर त्रुटि: Docker कंटेनर मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>सर्वर त्रुटि: Docker विफल रहा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>उपयोगकर्ता ने इंस्टॉलेशन रद्द कर दिया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>उपयोगकर्ता sudo समूह का सदस्य नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>सर्वर त्रुटि: पैकेज मैनेजर त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>सर्वर पर sudo पैकेज पहले से इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>सर्वर उपयोगकर्ता की होम डायरेक्टरी तक पहुँच नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers में इस कार्रवाई की अनुमति नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>उपयोगकर्ता का पासवर्ड ज़रूरी है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Docker त्रुटि: runc, cgroups v2 पर काम नहीं करता</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>सर्वर त्रुटि: cgroup माउंटपॉइंट मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Docker त्रुटि: पुल करने की दर-सीमा पूरी हो गई है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>सर्वर त्रुटि: Linux कर्नेल बहुत पुराना है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>सर्वर त्रुटि: XRay सर्वर कॉन्फ़िगरेशन अमान्य है या पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>सर्वर त्रुटि: XRay सर्वर में कोई VLESS क्लाइंट नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>सर्वर त्रुटि: सर्वर से XRay Reality कुंजियाँ पढ़ी नहीं जा सकीं</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>सर्वर त्रुटि: इस सर्वर पर इंस्टॉलेशन के लिए उपलब्ध डिफ़ॉल्ट कंटेनर रनटाइम समर्थित नहीं है।
 सर्वर पर Docker Engine मैन्युअल रूप से इंस्टॉल करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>कंटेनर रनटाइम त्रुटि: कंटेनर रनटाइम सेवा नहीं चल रही है।
 सर्वर पर कंटेनर रनटाइम सेवा जाँचें, या लगभग एक मिनट रुककर फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>सर्वर त्रुटि: सर्वर पर रखी XRay कुंजियाँ सुरक्षित नहीं रखी जा सकीं। सेटिंग्स नहीं बदली गईं, इसलिए मौजूदा कॉन्फ़िगरेशन काम करते रहेंगे। जाँचें कि सर्वर पहुँच योग्य है और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>सर्वर त्रुटि: XRay सर्वर पर TLS प्रमाणपत्र नहीं बनाया जा सका। पिछली सेटिंग्स नहीं बदली गईं। फिर से कोशिश करें, या Reality का उपयोग करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>सर्वर त्रुटि: XRay ने नया कॉन्फ़िगरेशन अस्वीकार कर दिया। कुछ नहीं बदला गया, सर्वर पिछली सेटिंग्स के साथ चल रहा है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>सर्वर त्रुटि: XRay नए कॉन्फ़िगरेशन के साथ शुरू नहीं हुआ। पिछली सेटिंग्स पुनर्स्थापित कर दी गईं और सर्वर फिर से चल रहा है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>सर्वर त्रुटि: XRay कनेक्शन स्वीकार नहीं कर रहा है और पिछला कॉन्फ़िगरेशन पुनर्स्थापित नहीं हो सका। सर्वर पर ध्यान देना ज़रूरी है: SSH से इसकी जाँच करें, या प्रोटोकॉल फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>सर्वर त्रुटि: पिछला डेटा वॉल्यूम हटाया नहीं जा सका। उसके ऊपर इंस्टॉल करने से पुरानी कुंजियाँ फिर से उपयोग होंगी, और जिन कॉन्फ़िगरेशन को आप निरस्त करना चाहते थे वे काम करते रहेंगे। सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>सर्वर त्रुटि: XRay सर्वर पर अपनी कुंजियाँ जनरेट नहीं कर सका। सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>पुराना XRay कंटेनर शुरू नहीं हो रहा, इसलिए उसकी कुंजियाँ सुरक्षित नहीं रखी जा सकतीं। ये सेटिंग्स लागू करने पर इसे नई कुंजियों के साथ फिर से बनाया जाएगा, और सभी मौजूदा कॉन्फ़िगरेशन काम करना बंद कर देंगे।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>सेटिंग्स नहीं भेजी गईं: पोर्ट 1 और 65535 के बीच की संख्या होनी चाहिए</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>सेटिंग्स नहीं भेजी गईं: VPN पतों का सबनेट IPv4 पता होना चाहिए</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>सेटिंग्स नहीं भेजी गईं: होस्ट या डोमेन नाम में केवल अक्षर, अंक, हाइफ़न और बिंदु हो सकते हैं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>सेटिंग्स नहीं भेजी गईं: सार्वजनिक होस्ट ऐसा होस्टनेम या IP पता होना चाहिए जिस तक दूसरे डिवाइस पहुँच सकें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>सेटिंग्स नहीं भेजी गईं: जंक पैकेट या मैजिक हेडर पैरामीटर कोई संख्या या रेंज होनी चाहिए, जैसे 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>सेटिंग्स नहीं भेजी गईं: ईमेल पता मान्य नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>सर्वर त्रुटि: चल रही VPN सेवा ने बदलाव स्वीकार नहीं किया। कुछ भी जारी नहीं किया गया; सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>सर्वर त्रुटि: कुछ कंटेनर हटाए नहीं जा सके। ऐप की सूची नहीं बदली गई; सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>सर्वर त्रुटि: कंटेनर हटाया नहीं जा सका। ऐप की सूची नहीं बदली गई; सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>सर्वर त्रुटि: सर्वर ने रीबूट कमांड स्वीकार नहीं की।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>सर्वर त्रुटि: सेवा शुरू या बंद नहीं की जा सकी। ऐप में उसकी स्थिति नहीं बदली गई।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>सर्वर त्रुटि: कंटेनर चलता नहीं रहता (वह रुक गया है या बार-बार रीस्टार्ट हो रहा है)। सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>सर्वर त्रुटि: सर्वर को भेजी गई एक फ़ाइल पूरी नहीं पहुँची (क्या सर्वर की डिस्क भरी हुई है या केवल-पठनीय है?)। कुछ भी फिर से लोड नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>सर्वर त्रुटि: बदलाव के बाद VPN सेवा फिर से शुरू नहीं की जा सकी। सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>सर्वर त्रुटि: सर्वर पर क्लाइंट प्रमाणपत्र नहीं बनाया जा सका। कुछ भी जारी नहीं किया गया।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>सर्वर त्रुटि: Docker के कंटेनर रनटाइम ने कंटेनर शुरू करने से इनकार कर दिया।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>सर्वर त्रुटि: सर्वर की डिस्क में कोई जगह नहीं बची है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>सर्वर त्रुटि: सर्वर का प्रमाणपत्र या निरस्तीकरण सूची नवीनीकृत नहीं की जा सकी। इसकी अवधि समाप्त होते ही क्लाइंट अस्वीकार कर दिए जाएँगे; सर्वर जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>सर्वर त्रुटि: सेवा अपने कंटेनर में शुरू नहीं हुई। लागू की जा रही सेटिंग्स नहीं रखी गईं।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>सर्वर त्रुटि: इंस्टॉलेशन चरण &quot;आंतरिक नेटवर्क&quot; विफल: कंटेनर सर्वर पर प्रोग्राम के नेटवर्क से नहीं जुड़ सका। अधूरा कंटेनर हटा दिया गया; सर्वर पर Docker जाँचें और फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>सर्वर त्रुटि: इंस्टॉलेशन चरण &quot;टनल डिवाइस&quot; विफल: कंटेनर का टनल डिवाइस नहीं बनाया जा सका। अधूरा कंटेनर हटा दिया गया; फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>सर्वर त्रुटि: इंस्टॉलेशन चरण &quot;प्रमाणपत्र प्राधिकरण&quot; विफल: सर्वर का प्राधिकरण और कुंजियाँ नहीं बनाई जा सकीं। अधूरा कंटेनर हटा दिया गया; फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>सर्वर त्रुटि: इंस्टॉलेशन चरण &quot;कॉन्फ़िगरेशन&quot; विफल: सेवा की फ़ाइलें कंटेनर में नहीं लिखी गईं। अधूरा कंटेनर हटा दिया गया; फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>सर्वर चेतावनी: सर्वर का प्रमाणपत्र प्राधिकरण समाप्त होने वाला है और उसे नवीनीकृत नहीं किया जा सकता। उस तारीख से पहले सर्वर पर प्रोटोकॉल फिर से इंस्टॉल करें; उसके बाद क्लाइंट अस्वीकार किए जाएँगे।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>SSH अनुरोध अस्वीकार कर दिया गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>SSH अनुरोध बाधित हो गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>SSH आंतरिक त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>अमान्य निजी कुंजी या गलत पासफ़्रेज़ दर्ज किया गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>चुना गया निजी कुंजी फ़ॉर्मैट समर्थित नहीं है, openssh ED25519 या PEM प्रकार की कुंजी का उपयोग करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>सर्वर से कनेक्ट करने का समय समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>कनेक्शन अस्वीकार: सर्वर के SSH पोर्ट पर कोई जवाब नहीं दे रहा</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>होस्ट पहुँच से बाहर: सर्वर तक कोई नेटवर्क मार्ग नहीं है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>होस्ट नाम नहीं मिला: सर्वर का पता जाँचें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>पिछले कनेक्शन के बाद से सर्वर की पहचान बदल गई है। अगर सर्वर दोबारा नहीं बनाया गया, तो हो सकता है कि कोई कनेक्शन को बीच में पकड़ रहा हो।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>SCP त्रुटि: सामान्य विफलता</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>OpenVPN कॉन्फ़िगरेशन मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>OpenVPN प्रबंधन सर्वर त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>OpenVPN प्रोग्राम फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Corvane सहायक सेवा त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>टनल डेमन ने जवाब नहीं दिया: जाँचें कि यह इंस्टॉल है और चल रहा है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>कनेक्शन समय पर नहीं बना: VPN सर्वर ने जवाब नहीं दिया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>बैकग्राउंड सेवा रुक गई, इसलिए कनेक्शन समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>सर्वर का नाम हल नहीं हो सका: नेटवर्क कनेक्शन और सर्वर का पता जाँचें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>टनल डेमन टनल सेट अप नहीं कर सका</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>बैकग्राउंड सेवा VPN प्रोग्राम शुरू नहीं कर सकी</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch चालू है लेकिन टनल के पते पता नहीं चल सके: कनेक्शन को असुरक्षित छोड़ने के बजाय समाप्त कर दिया गया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch चालू है लेकिन बैकग्राउंड सेवा इसे सक्रिय नहीं कर सकी: कनेक्शन को असुरक्षित छोड़ने के बजाय समाप्त कर दिया गया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>बैकग्राउंड सेवा ने समय पर उत्तर नहीं दिया, इसलिए कनेक्शन समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>टनल की प्रक्रिया ने समय पर उत्तर नहीं दिया, इसलिए कनेक्शन समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN रुक गया, इसलिए कनेक्शन समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>टनल डेमन ने कनेक्शन बनने से पहले ही उसे समाप्त कर दिया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>कनेक्ट नहीं हो सकता: दूसरा VPN कनेक्शन सक्रिय है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN एक गंभीर त्रुटि के साथ रुक गया; उसका संदेश लॉग में है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>OpenVPN TAP नेटवर्क एडेप्टर सेट नहीं हो सका</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>VPN पूल त्रुटि: कोई पता उपलब्ध नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL विफल रहा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Xray इंजन शुरू नहीं हुआ या अचानक रुक गया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>टनल डिवाइस का सहायक (tun2socks) अचानक रुक गया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>कॉन्फ़िगरेशन में सर्वर से कनेक्ट करने के लिए कोई कंटेनर और क्रेडेंशियल नहीं हैं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>कॉन्फ़िगरेशन फ़ाइल नहीं खुल सकी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>VPN प्रोटोकॉल इंस्टॉल नहीं है।
 कृपया पहले VPN कंटेनर इंस्टॉल करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>बैकअप फ़ाइलें यहाँ इंपोर्ट नहीं की जा सकतीं। इसके बजाय &apos;बैकअप से पुनर्स्थापित करें&apos; का उपयोग करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>बैकअप फ़ाइल खराब है या उसका फ़ॉर्मैट अमान्य है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Corvane सदस्यता का यह पुराना फ़ॉर्मैट अब समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>यह प्रोटोकॉल अब समर्थित नहीं है। कृपया कोई दूसरा प्रोटोकॉल चुनें या सर्वर सेटिंग्स से यह कंटेनर हटाएँ।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>यह कॉन्फ़िगरेशन ऐप के नए संस्करण में बनाया गया था और पूरी तरह समर्थित नहीं है। कृपया ऐप अपडेट करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>कॉन्फ़िगरेशन 1 MiB से बड़ा है और इंपोर्ट नहीं किया गया</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>बैकअप पुनर्स्थापित करने के लिए बहुत बड़ा है: इसमें अधिकतम 10,000 सर्वर और अधिकतम 64 MiB हो सकते हैं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>बैकअप के कुछ कॉन्फ़िगरेशन पुनर्स्थापित नहीं हुए, क्योंकि उनके लिए ऐप का नया संस्करण चाहिए</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>इस OpenVPN प्रोफ़ाइल का उपयोग नहीं किया जा सकता: इसमें एक ऐसी पंक्ति है जिसे यह ऐप नहीं चलाता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>इस OpenVPN प्रोफ़ाइल में बताई गई एक फ़ाइल का उपयोग नहीं किया जा सकता</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>यह OpenVPN प्रोफ़ाइल इस कंप्यूटर की एक फ़ाइल बताती है, जो अब कनेक्ट करते समय पढ़ी नहीं जाती। प्रोफ़ाइल फिर से इंपोर्ट करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>कॉन्फ़िगरेशन को ऐसी सेटिंग चाहिए जो यह प्रोग्राम समर्थित नहीं करता</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>लिंक अपनी स्कीम से छोटे अक्षरों में शुरू होना चाहिए, जैसे vless://, उससे पहले कुछ नहीं</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>सर्वर का पता न तो IP पता है और न ही होस्ट नाम: सर्वर को फिर से इंपोर्ट करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>यह XRay सेटिंग्स फ़ाइल है, कनेक्शन कॉन्फ़िगरेशन नहीं। इसे XRay कॉन्फ़िगरेशन पेज पर &apos;सेटिंग्स इंपोर्ट करें&apos; से इंपोर्ट करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>VPN कनेक्शन त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>API से कॉन्फ़िगरेशन प्राप्त करते समय त्रुटि</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>यह कॉन्फ़िगरेशन पहले ही ऐप में जोड़ा जा चुका है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>सर्वर के जवाब में खाली कॉन्फ़िगरेशन मिला</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>API अनुरोध पर सर्वर के जवाब का समय समाप्त हो गया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>SSL त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>CGW सार्वजनिक कुंजी मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>जवाब का डेटा डिक्रिप्ट नहीं हो सका</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>उपलब्ध सेवाओं की सूची मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>सदस्यता के लिए अनुमत कॉन्फ़िगरेशन की सीमा पार हो गई है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>इस सुविधा का उपयोग करने के लिए कृपया ऐप अपडेट करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>आपकी Corvane Premium सदस्यता समाप्त हो गई है।
 नवीनीकरण के निर्देशों के लिए कृपया अपना ईमेल देखें।
 यदि आपको ईमेल नहीं मिला है, तो कृपया हमारी सहायता टीम से संपर्क करें।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>खरीदारी पूरी नहीं की जा सकी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>कोई सक्रिय सदस्यता नहीं मिली</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>कोई खरीदी गई सदस्यता नहीं मिली। कृपया पहले सदस्यता खरीदें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>इस ईमेल पते का उपयोग पहले ही ट्रायल सक्रिय करने के लिए किया जा चुका है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>CAPTCHA सत्यापन ज़रूरी है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA गलत था। कृपया फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA रीफ़्रेश हो गया। कृपया फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>बहुत अधिक अनुरोध। कृपया बाद में फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>पुनर्स्थापित करने के लिए कोई खरीदारी नहीं है। यदि आपकी सदस्यता सक्रिय है, तो सुनिश्चित करें कि आपने उसी खाते से साइन इन किया है जिससे खरीदारी की गई थी।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>आपका भुगतान पुष्टि के लिए लंबित है। कृपया भुगतान पूरा करें और फिर अपनी सदस्यता पुनर्स्थापित करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>यह बिल्ड किसी होस्टेड सेवा से जुड़ा नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>QFile त्रुटि: फ़ाइल खोली नहीं जा सकी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>QFile त्रुटि: फ़ाइल पढ़ते समय त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile त्रुटि: फ़ाइल तक पहुँच नहीं हो सकी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>QFile त्रुटि: एक अनिर्दिष्ट त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>QFile त्रुटि: एक गंभीर त्रुटि हुई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>QFile त्रुटि: कार्रवाई रद्द कर दी गई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>उपयोगकर्ता ने लेन-देन रद्द कर दिया</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>बिलिंग त्रुटि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Google Play की आंतरिक त्रुटि, कृपया बाद में फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>बिलिंग उपलब्ध नहीं है, कृपया बाद में फिर से कोशिश करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>यह सदस्यता पहले से आपके पास है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>अनुरोधित सदस्यता खरीद के लिए उपलब्ध नहीं है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>कार्रवाई के दौरान नेटवर्क त्रुटि हुई, कृपया इंटरनेट कनेक्शन जाँचें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>आंतरिक त्रुटि</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>SFTP सेवा</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI बहुत छोटा है</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>ss प्लगइन %1 समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>Shadowsocks पर %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>Shadowsocks पर ट्रांसपोर्ट %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>मेथड और पासवर्ड के बीच कोलन विभाजक नहीं मिला</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>पासवर्ड और होस्टनेम के बीच @ विभाजक नहीं मिला</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>होस्टनेम और पोर्ट के बीच कोलन विभाजक नहीं मिला</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>पोर्ट 1 से 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>लिंक में सर्वर का पता नहीं है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>लिंक में मेथड या पासवर्ड नहीं है</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>सिफ़र %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>अमान्य ssd लिंक: यह ssd:// से शुरू होना चाहिए</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>अमान्य ssd लिंक: base64 पार्स नहीं हो सका</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>अमान्य ssd लिंक: json पार्स नहीं हो सका</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>अमान्य ssd लिंक: json: फ़ील्ड %1 मौजूद होना चाहिए</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>अमान्य ssd लिंक: json: फ़ील्ड %1 &apos;string&apos; प्रकार का होना चाहिए</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>अमान्य ssd लिंक: json: फ़ील्ड %1 मान्य पोर्ट संख्या होनी चाहिए</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>अमान्य ssd लिंक: v2ray-core rc4-md5 एन्क्रिप्शन का समर्थन नहीं करता</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>अमान्य ssd लिंक: json: मेथड या पासवर्ड नहीं है</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>अमान्य ssd लिंक: json: फ़ील्ड %1 ऐरे होना चाहिए</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>अमान्य ssd सर्वर छोड़ा जा रहा है: सर्वर ऑब्जेक्ट होना चाहिए</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>अमान्य ssd सर्वर छोड़ा जा रहा है: ज़रूरी फ़ील्ड %1 मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>अमान्य ssd सर्वर छोड़ा जा रहा है: फ़ील्ड %1 &apos;string&apos; प्रकार का होना चाहिए</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>सदस्यता का सर्वर %1 छोड़ दिया गया: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>इसका पासवर्ड टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>कोई पता या पोर्ट नहीं।</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>VMess स्ट्रिंग &apos;vmess://&apos; से शुरू होनी चाहिए</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>VMess स्ट्रिंग मान्य base64 स्ट्रिंग होनी चाहिए</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON खाली नहीं होना चाहिए</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add मौजूद नहीं है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id मौजूद नहीं है।</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>सुरक्षा %1 समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>vmess:// url अमान्य है</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>अमान्य streamSettings प्रोटोकॉल: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>एन्क्रिप्टेड Client Hello (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>लिंक में पासवर्ड नहीं है</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>ट्रांसपोर्ट %1 समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>सुरक्षा %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>रॉ TCP पर छलावरण हेडर (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>लिंक में REALITY सार्वजनिक कुंजी (pbk) नहीं है</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>सहेजी गई कुंजी: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>सर्वर अभी यह कुंजी दिखा रहा है: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>डेटा खाली है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>डेटा की परतें बहुत गहरी हैं या डेटा बहुत बड़ा है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>डेटा पूरा होने से पहले ही समाप्त हो जाता है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>स्थान %1 के पास अनपेक्षित पाठ</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>%1 से पहले फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>%1 से क्लाइंट अस्वीकार किए जाएँगे।</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 अपने कंटेनर में शुरू नहीं हुआ।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>इसकी अंतिम लॉग पंक्तियाँ:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>प्रीमियम में उपलब्ध</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>सर्वर का नाम</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>अनुमत DNS सर्वरों की सहेजी गई सूची पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>सहेजा गया DNS सर्वर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>सहेजा गया रूटिंग मोड पढ़ा नहीं जा सका; मोड चुने जाने तक सारा ट्रैफ़िक VPN से होकर जाता है।</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>पढ़ी गई ख़बरों की सहेजी गई सूची पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>सहेजे गए XRay कॉन्फ़िगरेशन पढ़े नहीं जा सके।</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>साइटों की एक सहेजी गई सूची पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>ऐप्स की एक सहेजी गई सूची पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>सहेजी गई पसंदीदा लोकेशन पढ़ी नहीं जा सकीं।</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>फ़ोल्डर %1 में लिखा नहीं जा सकता (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>फ़ाइल में लिखा नहीं जा सकता (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>सेटिंग्स फ़ाइल पूरी तरह पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 इसकी मूल स्थिति वाली कॉपी %2 में रखी गई है; प्रोग्राम जितना पढ़ सका, उसी के साथ काम जारी रखता है।</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>कुछ सेटिंग्स पढ़ी नहीं जा सकीं।</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>फ़ाइल लिखी नहीं जा सकी (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 इसकी एक प्रति नहीं रखी जा सकी; प्रोग्राम जो पढ़ सका उसके साथ आगे चलता है, और जो नहीं पढ़ सका उसमें कुछ नहीं बदलता।</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>सेटिंग्स में बदलाव %1 में सहेजे नहीं जा सकते: %2। प्रोग्राम बंद होने पर ये बदलाव खो जाएँगे।</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>यह सिम्बॉलिक लिंक है, और प्रोग्राम ऐसे लिंक के ज़रिए नहीं लिखता</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>सहेजी गई सर्वर सूची पूरी तरह पढ़ी नहीं जा सकी।</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>भाषा चुनें</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>सर्वर पता खाली है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>IPv6 पते में &quot;%&quot; के बाद केवल साधारण इंटरफ़ेस नाम या संख्या हो सकती है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>यह न तो पूरा लिखा IP पता है और न ही अक्षरों, अंकों, हाइफ़न और बिंदुओं से बना होस्ट नाम</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>सदस्यता समाप्त हो गई। कृपया नवीनीकृत करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>सदस्यता जल्द समाप्त होगी</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>सर्वर सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>कनेक्शन बनाने की कोशिश के दौरान सर्वर नहीं बदला जा सकता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर नहीं बदला जा सकता</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>पुराने API v1 कॉन्फ़िगरेशन अब समर्थित नहीं हैं। जारी रखने के लिए यह सर्वर हटाएँ।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>इस पुराने कॉन्फ़िगरेशन को मिटाने के लिए &quot;हटाएँ&quot; का उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>IPv4 या IPv6 पता दर्ज करें, जैसे 1.1.1.1 या 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>सभी सेटिंग्स डिफ़ॉल्ट मानों पर रीसेट कर दी गई हैं</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>फ़ाइल %1 सहेजी नहीं जा सकी: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>क्षेत्र के अनुसार</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>वर्णक्रम से</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>%1 की सदस्यता समाप्त हो गई है</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>VPN का उपयोग जारी रखने के लिए नवीनीकृत करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>सदस्यता नवीनीकृत करें</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>इस ईमेल पते का उपयोग पहले ही ट्रायल सक्रिय करने के लिए किया जा चुका है। सेवा पसंद आई? प्रीमियम में अपग्रेड करें</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>API कॉन्फ़िगरेशन हटाया गया</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>सर्वर &apos;%1&apos; हटा दिया गया</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 सफलतापूर्वक इंस्टॉल हो गया।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>API कॉन्फ़िगरेशन फिर से लोड हुआ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>कनेक्शन का देश सफलतापूर्वक %1 में बदल दिया गया</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>जारी रखने के लिए चित्र में दिखे अंक दर्ज करें</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>वेबसाइट पर जाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>जारी रखकर आप &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;उपयोग की शर्तों&lt;/a&gt; और &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;गोपनीयता नीति&lt;/a&gt; से सहमत होते हैं</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>मान्य मान दर्ज करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>फ़ील्ड खाली नहीं हो सकता</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>अगर अपडेट इंस्टॉल नहीं हो रहा, तो हमें संदेश भेजें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>हम चैट में जवाब देंगे</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>सहायता ईमेल</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>अपडेट मैन्युअल रूप से डाउनलोड करें</translation>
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
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>डिस्कनेक्ट है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>तैयारी हो रही है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>कनेक्ट है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>डिस्कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>फिर से कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे। आपको कनेक्शन फिर से शेयर करना होगा।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>सर्वर कॉन्फ़िगरेशन अपडेट किया जाएगा। जिन उपयोगकर्ताओं के साथ आपने कनेक्शन शेयर किया है, वे अब इससे कनेक्ट नहीं कर पाएँगे। आपको कनेक्शन फिर से शेयर करना होगा।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>सर्वर कॉन्फ़िगरेशन अपडेट किया जाएगा। यदि सर्वर पर XRay पुराना है, तो कंटेनर मौजूदा संस्करण के साथ फिर से बनाया जाएगा; पहले से शेयर किए गए कनेक्शन काम करते रहेंगे।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>सर्वर में अभी कोई बदलाव नहीं होगा। नई सेटिंग्स अगली बार कनेक्ट करने पर लागू होंगी।</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: मान्य IP पता या डोमेन नाम दर्ज करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>होस्ट: मान्य IP पता या डोमेन नाम दर्ज करें</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: maxConcurrency या maxConnections में से केवल एक सेट करें, दोनों नहीं</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>अमान्य JSON फ़ॉर्मैट</translation>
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
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>खाली</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>सेटिंग्स सहेजें?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सेटिंग्स बदली नहीं जा सकतीं</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>लिंक %1 का उपयोग करता है, जिसे यह प्रोग्राम समर्थित नहीं करता।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>लिंक की सेटिंग &quot;%1&quot; छोड़ दी गई।</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>लिंक के IPv6 पते में बंद करने वाला ब्रैकेट नहीं है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>लिंक के पते के बाद पोर्ट के अलावा कुछ और है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>लिंक का पोर्ट संख्या नहीं है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>पोर्ट 1 से 65535 के बीच होना चाहिए</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>VLESS लिंक vless:// से शुरू होना चाहिए</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>लिंक की XHTTP सेटिंग्स (extra) JSON ऑब्जेक्ट नहीं हैं।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>XHTTP सेटिंग &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>लिंक की XHTTP सेटिंग &quot;%1&quot; का मान गलत प्रकार का है।</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>होस्ट खाली है</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>लिंक सही ढंग से बना पता नहीं है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>पोर्ट मौजूद नहीं है</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>रॉ TCP पर छलावरण हेडर (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>ट्रांसपोर्ट %1 समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>सुरक्षा %1 समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>लिंक में REALITY सार्वजनिक कुंजी (pbk) नहीं है</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid मौजूद नहीं है</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>पोर्ट के बिना पता दर्ज करें: पोर्ट के लिए अलग फ़ील्ड है</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4 पता 0 से 255 तक की चार संख्याओं से बनता है, शुरुआत में शून्य के बिना</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>दूसरे डिवाइस लूपबैक, अनिर्दिष्ट, लिंक-लोकल या मल्टीकास्ट पते तक नहीं पहुँच सकते</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>इंटरफ़ेस नाम के बिना IPv6 पता दर्ज करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>यह मान्य IPv6 पता नहीं है</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>पोर्ट 1 और 65535 के बीच होना चाहिए और शुरुआत में शून्य के बिना लिखा होना चाहिए</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 576 और 65535 के बीच होना चाहिए</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU 576 और 65535 के बीच होना चाहिए और शुरुआत में शून्य के बिना लिखा होना चाहिए</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>होस्टनेम दर्ज करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>होस्टनेम में स्पेस नहीं हो सकते</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>होस्टनेम अधिकतम 253 अक्षरों का हो सकता है</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>इस नाम को ASCII होस्टनेम में नहीं बदला जा सकता</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>होस्टनेम का हर भाग 1 से 63 अक्षरों, अंकों या हाइफ़न का होता है, और हाइफ़न से शुरू या खत्म नहीं होता</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>पूरा होस्टनेम दर्ज करें, जैसे vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>प्रमाणपत्र के लिए होस्टनेम चाहिए, IP पता नहीं</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>होस्टनेम या IP पता दर्ज करें</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>सदस्यता का यह फ़ॉर्मैट अब समर्थित नहीं है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Corvane सदस्यता का यह पुराना प्रकार ऐप के इस संस्करण में कनेक्ट करने के लिए अब उपयोग नहीं किया जा सकता।
जारी रखने के लिए सर्वर को ऐप से हटाएँ।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>सक्रिय कनेक्शन के दौरान सर्वर हटाया नहीं जा सकता</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>प्रोफ़ाइल में बताई गई फ़ाइल %1 पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>प्रोफ़ाइल में बताई गई फ़ाइलें पढ़ी नहीं जा सकतीं: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>प्रोफ़ाइल फ़ाइल %1 को सापेक्ष पथ से बताती है: प्रोफ़ाइल को उसके फ़ोल्डर से खोलें</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>प्रोफ़ाइल में बताई गई फ़ाइल %1 प्रोफ़ाइल के फ़ोल्डर से बाहर है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>प्रोफ़ाइल में दी गई फ़ाइल %1 सिम्बॉलिक लिंक %2 से होकर पहुँचती है, जिसे किसी दूसरे खाते ने बनाया या बदला हो सकता है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>प्रोफ़ाइल में बताई गई फ़ाइल %1 तक एक सिंबॉलिक लिंक के ज़रिए पहुँचा जाता है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>प्रोफ़ाइल में दी गई फ़ाइल %1 किसी दूसरे खाते की है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>प्रोफ़ाइल में दी गई फ़ाइल %1 सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>प्रोफ़ाइल में बताई गई फ़ाइल %1 कुंजी या क्रेडेंशियल फ़ाइल नहीं है</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>प्रोफ़ाइल &lt;connection&gt; ब्लॉक के अंदर प्रॉक्सी क्रेडेंशियल फ़ाइल %1 बताती है, जहाँ OpenVPN उन्हें इनलाइन नहीं ले सकता</translation>
    </message>
</context>
</TS>
