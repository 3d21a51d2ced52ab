<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_PK">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>یہ پتہ درست IP پتہ نہیں لگتا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>نیا DNS سرور شامل کیا گیا: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>DNS سرور پہلے سے موجود ہے: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>DNS سرور ہٹا دیا گیا: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>فائل نہیں کھل سکی: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>فائل سے JSON ڈیٹا پڑھا نہیں جا سکا: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>فائل میں JSON ڈیٹا ارے نہیں ہے: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>امپورٹ مکمل ہو گیا</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>ایکسپورٹ مکمل ہو گیا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>فائل محفوظ نہیں ہو سکی: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>فعال</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>غیر فعال</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%2 میں سے %1</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;آپ کے علاقے میں دستیاب نہیں۔ اگر VPN آن ہے تو اسے بند کریں، پچھلی اسکرین پر واپس جائیں اور دوبارہ کوشش کریں۔&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>ایپ شامل کی گئی: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>یہ ایپ پہلے ہی شامل کی جا چکی ہے</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>منتخب ایپس شامل کر دی گئی ہیں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>ایپ ہٹا دی گئی: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>جاری رکھنے کے لیے تصویر میں دکھائے گئے ہندسے درج کریں</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>ریفریش کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>تصویر کے ہندسے</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>کیسکیڈ کنکشن</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>کیسکیڈ اینڈ پوائنٹ اور پورٹ اس داخلی سرور کا پتہ اور پورٹ ہیں جو ٹریفک اس سرور تک بھیجتا ہے۔ نئی کلائنٹ کنفیگریشنز اس سرور کے پتے اور پورٹ کے بجائے انہی سے کنیکٹ ہوں گی۔ موجودہ کنفیگریشنز تبدیل نہیں ہوتیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>کیسکیڈ اینڈ پوائنٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>%1 کے طور پر محفوظ ہو گا</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>کیسکیڈ پورٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>کنفیگریشن کی تیاری کے دوران ڈس کنیکٹ نہیں کیا جا سکتا</translation>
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
        <translation>کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>کنیکٹ ہے</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>تیاری ہو رہی ہے...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>ڈس کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>دوبارہ کنیکٹ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>کاٹیں (&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>کاپی کریں (&amp;C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>پیسٹ کریں (&amp;P)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>سب منتخب کریں (&amp;S)</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>&quot;%1&quot; میں کچھ نہیں ملا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>کچھ نہیں ملا۔ ہجے چیک کریں یا تلاش تبدیل کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>ابھی کوئی لوکیشن دستیاب نہیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>سب دکھائیں</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>براعظم امریکا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>اوشیانا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>خصوصی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>دیگر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>شمالی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>مغربی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>وسطی اور مشرقی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>جنوبی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>مغربی ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>وسطی ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>جنوبی ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>مشرقی ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>جنوب مشرقی ایشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>شمالی امریکا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>وسطی امریکا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>کیریبین</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>جنوبی امریکا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>شمالی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>مغربی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>وسطی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>مشرقی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>جنوبی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>آسٹریلیا اور نیوزی لینڈ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>میلانیشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>مائیکرونیشیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>پولینیشیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>نارڈک ممالک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>بالٹک ریاستیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>برطانیہ اور آئرلینڈ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>جنوب مغربی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>جنوب مشرقی یورپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>قفقاز اور ترکی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>جزیرہ نما عرب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>لیونت اور میسوپوٹیمیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>گریٹر اینٹیلیز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>لیسر اینٹیلیز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>بہاماس اور جنوبی کیریبین</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>افریقی ساحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>خلیج گنی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>بحر اوقیانوس کا مغربی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>مشرقی افریقہ (سرزمین)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>جنوب مشرقی افریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>بحر ہند کے جزائر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>پسندیدہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>اجازت فہرستیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>بنائے گئے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>اجازت فہرست والے نیٹ ورکس کے لیے</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>ملک یا خطہ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>ترتیب دیں</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>کوئی نمبر یا 100-200 جیسی رینج درج کریں</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>کیا یہ آپ کا سرور ہے؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>سرور ایک %1 کلید سے اپنی شناخت کراتا ہے، فنگر پرنٹ
%2
اسے سرور پر دکھائے گئے فنگر پرنٹ سے ملائیں۔ صرف اسی صورت میں جاری رکھیں جب دونوں ایک جیسے ہوں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>سرور اپنی %1 کلید سے اپنی شناخت کراتا ہے، فنگر پرنٹ
%2
اسے سرور پر دکھائے گئے فنگر پرنٹ (ssh-keygen -l -f %3) سے ملائیں۔ صرف اسی صورت میں جاری رکھیں جب دونوں ایک جیسے ہوں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>اعتماد کریں اور جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>کنفیگریشن اسٹرنگ میں mKCP کی ترتیبات %1 شامل نہیں ہیں: اسے امپورٹ کرنے والا ان کے لیے انجن کی ڈیفالٹ قدریں استعمال کرے گا۔</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>پسندیدہ سے ہٹائیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>پسندیدہ میں شامل کریں</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>کنکشن بنتے وقت پروٹوکول تبدیل نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>فعال کنکشن کے دوران پروٹوکول تبدیل نہیں کیا جا سکتا</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>سرورز دکھائیں</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 پرانا ہو چکا ہے اور اب سپورٹ نہیں ہوتا۔ مزید استعمال کے لیے CorvaneWG 3.1 کنٹینر نئے سرے سے انسٹال کرنا ہوگا۔</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>سرورز</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN پروٹوکول</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>انسٹال شدہ پروٹوکول منتخب کریں یا نیا شامل کریں</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>کچھ سائٹس یا ایپس کو VPN کنکشن سے اور باقی کو براہ راست چلانے دیتا ہے</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>سرور پر اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>فعال 
اس سرور کے لیے غیر فعال نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>سائٹ کی بنیاد پر اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>غیر فعال</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>لنک کی اسکیم %1 سے پہلے متن میں خالی جگہ ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>لنک کی اسکیم چھوٹے حروف میں %1 لکھی جانی چاہیے۔</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>فائل کی %1 ترتیب معاون نہیں اور چھوڑ دی گئی۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>فائل میں %1 [Peer] سیکشن ہیں، لیکن پروگرام ایک کنکشن میں صرف ایک پیئر رکھتا ہے۔ ہر پیئر کو الگ کنکشن کے طور پر امپورٹ کریں۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>سطر %1 (Endpoint) میں اختیاری پورٹ کے ساتھ ہوسٹ نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>فائل میں Endpoint نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>فائل میں PrivateKey، Address یا PublicKey میں سے کوئی ایک موجود نہیں۔</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>قدر متن نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>قدر معیاری base64 میں 32 بائٹ کی کلید نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>قدر اختیاری پری فکس والے پتوں کی فہرست نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>قدر نہ ہوسٹ نام ہے نہ پتہ۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>قدر 1 سے 65535 تک کا پورٹ نمبر نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>قدر 576 سے 65535 تک کا عدد نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>قدر 0 سے 65535 تک کا عدد یا رینج نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>قدر فہرست نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>قدر میں %1 رینجز ہیں، جو ایک کنکشن کی اجازت یافتہ %2 سے زیادہ ہیں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>قدر میں ایک اندراج ہے جو متن نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>قدر میں ایک اندراج ہے جو پتوں کی رینج نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>قدر اپنے پیرامیٹر کی شکل میں نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>قدر موجود نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>قدر درست نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>اس سطر میں کوئی کنٹرول کیریکٹر، بائٹ آرڈر مارک یا ASCII سے باہر کا کیریکٹر ہے۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>یہ سطر ان 253 بائٹس سے لمبی ہے جنہیں OpenVPN ایک سطر کے طور پر پڑھتا ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN اس سطر کو مختلف طرح سے پڑھ سکتا ہے: اس کے کوٹیشن مارکس، بیک سلیش اور ٹیگ جانچیں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>یہ سطر ایک ایسا بلاک کھولتی ہے جس کی یہاں اجازت نہیں۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>کوئی بلاک ختم نہیں ہوتا، یا کسی دوسرے بلاک کے اندر ختم ہوتا ہے۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>%1 کا مواد وہ کلید، سرٹیفکیٹ یا لاگ اِن معلومات نہیں جو اسے ہونا چاہیے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>ڈائریکٹو %1 میں آرگیومنٹس کی ایسی تعداد ہے جو OpenVPN قبول نہیں کرتا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>ڈائریکٹو %1 ایسا ٹرانسپورٹ بتاتا ہے جو کلائنٹ کا نہیں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>ڈائریکٹو %1 میں ایسی قدر ہے جسے پروگرام معاون نہیں کرتا۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>ڈائریکٹو %1 کسی فائل کا نام لیتا ہے: پروفائل دوبارہ امپورٹ کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>ڈائریکٹو %1 میں درج فائل پڑھی نہیں جا سکتی۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>OpenVPN پروفائل کی سطر %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>کنکشن اس Xray دستاویز کو مسترد کرتا ہے: %1۔</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>کنیکٹ کرتے وقت دستاویز کا %1 چھوڑ دیا جاتا ہے۔</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>دستاویز کا outbound %1 ٹریفک لے جاتا ہے، اور کنکشن اس کے پروٹوکول یا ٹرانسپورٹ کو سپورٹ نہیں کرتا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>کنیکٹ کرتے وقت دستاویز کا outbound %1 چھوڑ دیا جاتا ہے۔</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>پروفائل TLS کے بجائے جامد کلید (secret) استعمال کرتا ہے، جسے یہ پروگرام سپورٹ نہیں کرتا۔</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>پروفائل میں کلائنٹ کی تصدیق کا کوئی طریقہ نہیں: cert اور key، pkcs12 یا auth-user-pass استعمال کریں۔</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>%1 میں سرور کا پتہ مسترد کر دیا گیا: %2۔</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>سبسکرپشن کا سرور %1 امپورٹ نہیں کیا گیا: صرف اس کا پہلا سرور امپورٹ ہوتا ہے۔</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (لائن %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>کنکشن کا %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>لائن %1: WireGuard میں کوئی [%2] سیکشن نہیں ہوتا۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>لائن %1 (%2) کسی بھی سیکشن سے پہلے ہے۔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>لائن %1 (%2) کو [%3] سیکشن میں ہونا چاہیے، [%4] میں نہیں۔</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>فائل میں کوئی [Peer] سیکشن نہیں: اس میں کنیکٹ کرنے کے لیے کوئی سرور نہیں۔</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>سطر %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>DNS سرچ ڈومین %1 معاون نہیں اور چھوڑ دیا گیا۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>صرف دو DNS سرور معاون ہیں: %1 چھوڑ دیا گیا۔</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>لنک کا ہوسٹ</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>اس کنفیگریشن میں OpenVPN سیٹ اپ ہے۔ OpenVPN کنفیگریشنز میں نقصان دہ اسکرپٹس ہو سکتی ہیں، اس لیے اسے صرف تب شامل کریں جب آپ کو اس کے فراہم کنندہ پر پورا بھروسا ہو. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;امپورٹ کی گئی کنفیگریشن میں ممکنہ طور پر خطرناک سطریں ملی ہیں:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>نجی کلید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>صارف نام اور پاس ورڈ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>پراکسی کا صارف نام اور پاس ورڈ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS کلید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>کالعدم سرٹیفکیٹس کی فہرست، ہر کنکشن پر دوبارہ پڑھی جاتی ہے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>سرٹیفکیٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;پروفائل اس کمپیوٹر کی یہ فائلیں کنفیگریشن میں پڑھتی ہے:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;کنیکٹ کرتے وقت پروفائل کی یہ سطریں چھوڑ دی جاتی ہیں: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>سرور پر پچھلی ترتیبات بحال کر دی گئیں؛ محفوظ ترتیبات تبدیل نہیں ہوئیں۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>سرور پر پچھلی ترتیبات بحال نہیں ہو سکیں (%1)۔</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>سرور کے IP پتے میں پورٹ الگ کرنے والا &quot;:&quot; ایک سے زیادہ ہے۔ پورٹ کے ساتھ IPv6 پتہ [پتہ]:پورٹ کی صورت میں لکھیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>بریکٹ میں سرور کا IP پتہ IPv6 پتہ ہونا چاہیے، جو [پتہ] یا [پتہ]:پورٹ کی صورت میں لکھا ہو</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>سرور کا IP پتہ نہ مکمل لکھا ہوا IP پتہ ہے نہ حروف، ہندسوں، ہائفن اور نقطوں سے بنا ہوسٹ نیم</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 سرور پر ملا لیکن شامل نہیں کیا گیا: %2 اسے سرور کے صفحے پر ہٹائیں یا دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 کامیابی سے انسٹال ہو گیا. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 سرور پر پہلے سے انسٹال ہے. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
سرور پر پہلے سے انسٹال کنٹینرز شامل کر دیے گئے</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
سرور پر پہلے سے انسٹال کنٹینرز ملے۔ تمام انسٹال شدہ کنٹینرز ایپ میں شامل کر دیے گئے ہیں</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>سرور کامیابی سے شامل ہو گیا</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>سرور &apos;%1&apos; ری بوٹ ہو گیا</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>سرور &apos;%1&apos; کے پیکیجز اپ ڈیٹ ہو گئے</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>سرور &apos;%1&apos; سے تمام کنٹینرز ہٹا دیے گئے</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>سرور &apos;%1&apos; ہٹا دیا گیا</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>&apos;%1&apos; کی محفوظ کلید ہٹا دی گئی۔ اگلے کنکشن پر سرور جو کلید دکھائے گا وہ محفوظ کر لی جائے گی۔</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>ترتیبات کامیابی سے اپ ڈیٹ ہو گئیں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>%1 کی کیش شدہ پروفائل صاف کر دی گئی</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 کو سرور &apos;%2&apos; سے ہٹا دیا گیا</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>JSON ڈیٹا پڑھا نہیں جا سکا: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>JSON ڈیٹا ارے نہیں ہے</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>IPv6 سائٹس صرف WireGuard پر مبنی ٹنل سے روٹ ہوتی ہیں: OpenVPN اور Xray ٹنل IPv6 کو بلاک کرتے ہیں، اس لیے ان کے ذریعے یہ سائٹس نہیں کھل سکتیں۔</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>نئی سائٹ شامل کی گئی: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>سائٹ ہٹا دی گئی: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>سائٹس کی فہرست صاف کر دی گئی!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>فائل نہیں کھل سکی: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>امپورٹ مکمل ہو گیا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>ایکسپورٹ مکمل ہو گیا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>فائل محفوظ نہیں ہو سکی: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>پریمیم میں دستیاب</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>اندرونی خرابی کی وجہ سے پراکسی شروع نہیں ہو سکی۔ ایپ دوبارہ شروع کر کے دیکھیں</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>لوکل پراکسی شروع نہیں ہو سکی۔ چیک کریں کہ پورٹ خالی ہے یا نہیں</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>VPN آن ہونے کی وجہ سے لوکل پراکسی بند ہو گئی</translation>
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
        <translation>کم از کم</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>زیادہ سے زیادہ</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>VadevodIVE اطلاع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>غیر محفوظ نیٹ ورک کا پتہ چلا: </translation>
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
        <translation>VPN کنیکٹ ہے</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN ڈس کنیکٹ ہے</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>ہدایت %1، سطر %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>%1 سے سروسز ہٹائی جا رہی ہیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>عام طور پر اس میں 5 منٹ سے زیادہ نہیں لگتے</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>گیٹ وے اینڈ پوائنٹ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>گیٹ وے پراکسی اسٹوریجز</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>گیٹ وے عوامی کلید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>ترتیبات محفوظ ہو گئیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>ڈیو گیٹ وے ماحول</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>کنکشن بنتے وقت پروٹوکول تبدیل نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>فعال کنکشن کے دوران پروٹوکول تبدیل نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>لاگنگ فعال ہے</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>ڈیو گیٹ وے فعال ہے</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>اسپلٹ ٹنلنگ فعال ہے</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>اسپلٹ ٹنلنگ غیر فعال ہے</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - جنک پیکٹس کی تعداد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - جنک پیکٹ کا کم از کم سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - جنک پیکٹ کا زیادہ سے زیادہ سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - پہلا خصوصی جنک پیکٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - دوسرا خصوصی جنک پیکٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - تیسرا خصوصی جنک پیکٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - چوتھا خصوصی جنک پیکٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - پانچواں خصوصی جنک پیکٹ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - اضافی کنٹینٹ پیڈنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - اتنے وقت بعد نئی کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - نئی کلید کا ٹائم آؤٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - اتنے وقت بعد مسترد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive ٹائم آؤٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - ہینڈ شیک کی زیادہ سے زیادہ کوششیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - Cookie Reply پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG ترتیبات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU کو 576 اور 65535 کے درمیان ہونا چاہیے</translation>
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
        <translation>سرور کی ترتیبات</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - جنک پیکٹس کی تعداد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - جنک پیکٹ کا کم از کم سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - جنک پیکٹ کا زیادہ سے زیادہ سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - Cookie reply پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport پیکٹ کا جنک سائز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport پیکٹ کا میجک ہیڈر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - خصوصی جنک 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - خصوصی جنک 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - خصوصی جنک 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - خصوصی جنک 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - خصوصی جنک 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - اضافی کنٹینٹ پیڈنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - اتنے وقت بعد نئی کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - نئی کلید کا ٹائم آؤٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - اتنے وقت بعد مسترد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive ٹائم آؤٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - ہینڈ شیک کی زیادہ سے زیادہ کوششیں</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>H1-H4 فیلڈز کی قدریں مختلف ہونی چاہئیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>فیلڈ S1 + ابتدائی پیغام کا سائز (148) کی قدر S2 + جوابی پیغام کا سائز (92) + S3 + cookie reply کا سائز (64) + S4 + ٹرانسپورٹ پیکٹ کا سائز (32) کے برابر نہیں ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG ترتیبات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>VPN پتوں کا سب نیٹ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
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
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>OpenVPN ترتیبات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN پتوں کا سب نیٹ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>نیٹ ورک پروٹوکول</translation>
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
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>انکرپشن خودکار طے کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>ہیش</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>سائفر</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS تصدیق</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>VPN کے باہر DNS درخواستیں بلاک کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>کلائنٹ کنفیگریشن کی اضافی کمانڈز</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>کمانڈز:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>سرور کنفیگریشن کی اضافی کمانڈز</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>%1 کو سرور سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>فعال کنٹینر ہٹایا نہیں جا سکتا</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>%1 ترتیبات</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>کنکشن کے اختیارات دکھائیں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 ہٹائیں</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>کنکشن کے اختیارات %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>WG ترتیبات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU کو 576 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>سرور کی ترتیبات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>WG ترتیبات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN پتوں کا سب نیٹ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>Flow موڈ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>خالی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>ان ایپس کے لیے جنہیں QUIC درکار ہے۔ براؤزر میں صفحات لوڈ ہونا رک سکتے ہیں۔</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision صرف RAW (TCP) ٹرانسپورٹ اور TLS یا Reality سیکیورٹی کے ساتھ دستیاب ہے۔</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>سیکیورٹی</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>کوئی نہیں</translation>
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
        <translation>mKCP ٹرانسپورٹ کے ساتھ REALITY سپورٹ نہیں ہوتا۔ &quot;کوئی نہیں&quot; یا TLS استعمال کریں۔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>فنگر پرنٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>سرور کا نام (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>درست IP پتہ یا ڈومین نام درج کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>XRay کو نئی کلیدوں کے ساتھ دوبارہ بنائیں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>XRay VLESS ترتیبات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>ترتیبات کے بارے میں مزید جانیں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>ٹرانسپورٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>سیکیورٹی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Flow موڈ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>ترتیبات ری سیٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>ترتیبات ری سیٹ کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>XRay کی تمام ترتیبات ڈیفالٹ پر بحال ہو جائیں گی۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>ری سیٹ کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>ترتیبات ڈیفالٹ پر ری سیٹ ہو گئیں۔ سرور پر لاگو کرنے کے لیے &quot;محفوظ کریں&quot; دبائیں۔</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>XRay کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>JSON فائلیں (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>کنفیگریشن محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>XRay کنفیگریشن کھولیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>کنفیگریشن کامیابی سے امپورٹ ہو گئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>کنفیگریشن امپورٹ نہیں ہو سکی</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>XRay کنفیگریشنز</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>موجودہ ترتیبات سے کنفیگریشن بنائیں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>ترتیبات ایکسپورٹ کریں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>ترتیبات امپورٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>JSON فارمیٹ میں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>کنفیگریشنز</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>ابھی کوئی محفوظ کنفیگریشن نہیں۔
موجودہ ترتیبات سے ایک بنائیں۔</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>کنفیگریشن لاگو کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>کنفیگریشن ایکسپورٹ کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>کنفیگریشن حذف کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>کنفیگریشن حذف کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>یہ عمل واپس نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>ٹرانسپورٹ</translation>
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
        <translation>ماہر صارفین کے لیے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>mKCP ترتیبات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>ٹرانسمیشن ٹائم وقفہ (ms)۔ درست حد: 10–100۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>اپ لنک کی گنجائش (MB/s)۔ زیادہ سے زیادہ: 2147483647۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ڈاؤن لنک کی گنجائش (MB/s)۔ زیادہ سے زیادہ: 2147483647۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>پیکٹ کا زیادہ سے زیادہ سائز بائٹس میں۔ حد: 576–1460۔</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>کنجیشن ونڈو ضارب۔ کم از کم: 1۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>بھیجنے کی ونڈو بائٹس میں۔ یہ mtu سے چھوٹی نہیں ہونی چاہیے۔ Xray کو طے کرنے دینے کے لیے خالی چھوڑیں۔</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>موڈ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>HTTP پروفائل</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>درست IP پتہ یا ڈومین نام درج کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>پاتھ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>gRPC ہیڈر بند کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>SSE ہیڈر بند کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>سیشن اور سیکوئنس</translation>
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
        <translation>اپ لوڈ کیا گیا ڈیٹا درخواست میں کہاں رکھا جاتا ہے</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>ٹریفک شیپنگ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>اپ لنک چنک کا سائز بائٹس میں۔ زیادہ سے زیادہ: 2147483647۔ 0 = آف۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>زیادہ سے زیادہ بفر شدہ POST۔ حد: 0–2147483647۔</translation>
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
        <translation>پیڈنگ اور ملٹی پلیکسنگ</translation>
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
        <translation>آن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>آف</translation>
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
        <translation>حد</translation>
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
        <translation>ڈیفالٹ</translation>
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
        <translation>maxConcurrency یا maxConnections میں سے صرف ایک سیٹ کریں، دونوں نہیں</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>HTTP keep-alive مدت۔ عدد صحیح، منفی بھی ہو سکتا ہے۔</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>آپ کے سرور پر ایک DNS سروس انسٹال ہے، اور یہ صرف VPN کے ذریعے قابل رسائی ہے۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>DNS پتہ آپ کے سرور کے پتے جیسا ہی ہے۔ آپ DNS کو ترتیبات میں &quot;کنکشن&quot; ٹیب کے تحت کنفیگر کر سکتے ہیں۔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>%1 ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 کو سرور سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>چلتے ہوئے سرور سے CorvaneDNS ہٹایا نہیں جا سکتا</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>ترتیبات لاک ہیں: کنکشن کا وقت ختم ہو گیا (خرابی کوڈ %1)۔ دوبارہ کوشش کے لیے صفحہ پھر سے کھولیں۔</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>پراکسی ٹیگ بالکل 32 ہیکساڈیسیمل حروف (0-9، A-F) کا ہونا چاہیے، یا اسے خالی چھوڑیں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>درست ڈومین نام درج کریں</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>درست IPv4 پتہ درج کریں</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>NAT اندرونی IP: درست IPv4 پتہ درج کریں</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Telegram کنکشن لنک</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>ان ترتیبات کے بارے میں مزید پڑھیں</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Telegram کنکشن لنک استعمال کریں</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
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
        <translation>کاپی ہو گیا</translation>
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
        <translation>یا پراکسی کی تفصیلات دستی طور پر درج کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>سیکرٹ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>یہ کیسے کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>%1 کو سرور سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>پراکسی بند ہو جائے گی اور تمام صارفین کی رسائی ختم ہو جائے گی۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>سرور تک رسائی نہیں ہو سکی — ترتیبات دستیاب نہیں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>مرکزی سیکرٹ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>جنریٹ نہیں ہوا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>نیا سیکرٹ جنریٹ کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>نیا سیکرٹ جنریٹ کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>تمام موجودہ کنکشن لنکس کام کرنا بند کر دیں گے۔ صارفین کو نئے لنکس درکار ہوں گے۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>جنریٹ کریں</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>عوامی ہوسٹ / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>سرور کا IP خودکار طور پر استعمال کرنے کے لیے خالی چھوڑیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>%1 کے طور پر محفوظ ہو گا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ یہ کنکشن لنکس میں سرور کے IP کی جگہ لے گا۔ یقینی بنائیں کہ یہ ہوسٹ/ڈومین آپ کے سرور کی طرف اشارہ کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>سرور پورٹ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS شاید 443 کے علاوہ دوسرے پورٹس پر کام نہ کرے</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>%1 کے ذریعے پروموٹڈ چینل منتخب کریں؛ ٹیگ بوٹ کے پیغام میں دیے گئے 32 ہیکساڈیسیمل حروف ہوتے ہیں، یا خالی چھوڑیں۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>پروموٹڈ چینل ٹیگ (اختیاری)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>%1 سے ملے 32 ہیکس حروف</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>پراکسی ٹیگ بالکل 32 ہیکساڈیسیمل حروف (0-9، A-F) کا ہونا چاہیے۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>پراکسی ٹیگ بالکل 32 ہیکساڈیسیمل حروف (0-9، A-F) کا ہونا چاہیے۔ استعمال نہ ہو تو خالی چھوڑیں۔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>ٹیگ یہاں سے حاصل کریں</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>ٹرانسپورٹ موڈ</translation>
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
        <translation>معیاری MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>FakeTLS ڈومین</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>ڈومین FakeTLS کلائنٹ سیکرٹ میں انکوڈ کیا جاتا ہے (ee + base_secret + hex(domain))۔ اسے HTTPS / TLS 1.3 سپورٹ کرنا چاہیے۔</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ ڈومین تبدیل کرنے سے پہلے جاری کیے گئے تمام FakeTLS کنکشن لنکس ناکارہ ہو جائیں گے۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>ایڈوانسڈ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>اضافی سیکرٹس</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>موجودہ صارفین کو ڈس کنیکٹ کیے بغیر بتدریج منتقلی کے لیے اضافی سیکرٹس شامل کریں۔</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>ویب لنک</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>ایپ لنک</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>اضافی سیکرٹ شامل کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>ورکر موڈ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>دستی</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>FakeTLS موڈ میں ورکرز خودکار طور پر 0 پر سیٹ ہوتے ہیں۔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>ورکرز کی تعداد</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>اندرونی IP</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>تشخیص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>تشخیص ریفریش کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>عوامی پورٹ قابل رسائی ہے</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Telegram اپ اسٹریم قابل رسائی ہے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>کنیکٹ شدہ کلائنٹس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>کنفیگریشن کا آخری ریفریش</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>اعداد و شمار کا اینڈ پوائنٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>ریفریش ہو رہا ہے…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>تشخیص ریفریش کرنے کے لیے ↻ دبائیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>ترتیبات تبدیل کرنے پر پراکسی کنکشن لنک بدل جائے گا۔ پرانا لنک کام کرنا بند کر دے گا۔</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>MTProxy ترتیبات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>انٹرنیٹ کنکشن نہیں ہے۔ MTProxy ترتیبات تبدیل کرنے کے لیے انٹرنیٹ سے کنیکٹ کریں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy شروع ہو گیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy بند ہو گیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>پہلے MTProxy ڈیپلائے کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>MTProxy کنکشن لنک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>MTProxy حذف کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>MTProxy فعال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>ترتیبات میں تبدیلی کے لیے MTProxy فعال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>نیا سیکرٹ محفوظ ہو گیا۔ MTProxy شروع ہونے پر یہ لاگو ہوگا۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>سرور NAT / Docker برج کے پیچھے ہے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>اگر آپ کا سرور انٹرنیٹ سے براہ راست قابل رسائی نہیں (مثلاً Docker یا نجی نیٹ ورک) تو فعال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>بیرونی IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>NAT بیرونی IP: درست IPv4 پتہ درج کریں</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>ریموٹ SFTP فولڈر کو لوکل ڈرائیو کے طور پر ماؤنٹ کرنے کے لیے یہ مراحل مکمل کریں: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. WinFsp کا تازہ ترین ورژن انسٹال کریں۔&lt;br&gt;2. SSHFS-Win کا تازہ ترین ورژن انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. macFUSE کا تازہ ترین ورژن انسٹال کریں۔&lt;br&gt;2. SSHFS کا تازہ ترین ورژن انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>فولڈر ماؤنٹ نہیں ہوا: سرور کی کلید پر اعتماد نہیں کیا گیا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>ترتیبات کامیابی سے اپ ڈیٹ ہو گئیں</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>SFTP ترتیبات</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>ڈیوائس پر فولڈر ماؤنٹ کریں</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>تفصیلی ہدایات</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>پورٹ 1 سے 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>پاس ورڈ خالی نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>صارف نام خالی نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>ترتیبات کامیابی سے اپ ڈیٹ ہو گئیں</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>SOCKS5 ترتیبات</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>کنکشن کی ترتیبات تبدیل کریں</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>صارف نام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>صارف نام</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>پاس ورڈ</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>ترتیبات لاک ہیں: کنکشن کا وقت ختم ہو گیا (خرابی کوڈ %1)۔ دوبارہ کوشش کے لیے صفحہ پھر سے کھولیں۔</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>انٹرنیٹ کنکشن نہیں ہے۔ TProxy ترتیبات تبدیل کرنے کے لیے انٹرنیٹ سے کنیکٹ کریں۔</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS سرٹیفکیٹ کے لیے درست ای میل درج کریں</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy شروع ہو گیا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy بند ہو گیا</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>TProxy ترتیبات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Telegram WEB پراکسی کے بارے میں مزید پڑھیں</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Telegram WEB پراکسی لنک استعمال کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>پہلے ہوسٹ نیم سیٹ کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Telegram کنکشن لنک</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>TProxy WEB پراکسی لنک</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>یا پراکسی کی تفصیلات دستی طور پر درج کریں۔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>سیکرٹ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>یہ کیسے کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>WEB سپورٹ والا Telegram کلائنٹ درکار ہے (Desktop کا تجرباتی ورژن)۔ عام MTProxy لنکس کام نہیں کریں گے۔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>TProxy حذف کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 کو سرور سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>پراکسی بند ہو جائے گی اور تمام صارفین کی رسائی ختم ہو جائے گی۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>TProxy فعال کریں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>ترتیبات میں تبدیلی کے لیے TProxy فعال کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>سرور تک رسائی نہیں ہو سکی — ترتیبات دستیاب نہیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>ہوسٹ نیم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>%1 کے طور پر محفوظ ہو گا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>لازمی۔ DNS A ریکارڈ کو اس سرور کی طرف کریں۔ اس کے آگے CDN نہ لگائیں۔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ACME ای میل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy اسے Let&apos;s Encrypt سرٹیفکیٹ جاری کرنے کے لیے استعمال کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>کیریئر موڈ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>MTProxy ورکرز</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Telemt ترتیبات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>انٹرنیٹ کنکشن نہیں ہے۔ Telemt ترتیبات تبدیل کرنے کے لیے انٹرنیٹ سے کنیکٹ کریں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt شروع ہو گیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt بند ہو گیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>پہلے Telemt ڈیپلائے کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Telemt کنکشن لنک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Telemt حذف کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Telemt فعال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>ترتیبات میں تبدیلی کے لیے Telemt فعال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>نیا سیکرٹ محفوظ ہو گیا۔ Telemt شروع ہونے پر یہ لاگو ہوگا۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>عوامی IP دستی طور پر سیٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>ڈیفالٹ طور پر پراکسی اپنا عوامی IP خود پہچانتی ہے۔ اسے دستی طور پر بدلنے کے لیے فعال کریں، مثلاً جب سرور NAT / Docker برج کے پیچھے ہو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>عوامی IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>عوامی IP: درست IPv4 پتہ درج کریں</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>ترتیبات کامیابی سے اپ ڈیٹ ہو گئیں</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Tor ویب سائٹ کی ترتیبات</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>ویب سائٹ کا پتہ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>یہ پتہ کھولنے کے لیے &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; استعمال کریں۔</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>آپ کی onion سائٹ بننے کے بعد Tor نیٹ ورک میں اسے دستیاب ہونے میں چند منٹ لگتے ہیں۔</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>WordPress کنفیگر کرتے وقت اس onion پتے کو ڈومین کے طور پر سیٹ کریں۔</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>سرورز</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>ایپ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>خبریں اور اطلاعات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>VadevodIVE کے بارے میں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>ڈیو کنسول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>ایپ بند کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>آپ کے پاس VadevodIVE کا تازہ ترین ورژن ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>اپ ڈیٹس چیک نہیں ہو سکیں</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Corvane کی مدد کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane ایک مفت اور اوپن سورس ایپ ہے۔ اگر آپ کو پسند ہے تو آپ ڈیولپرز کی مدد کر سکتے ہیں۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>رابطے</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Telegram گروپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>فیچرز پر گفتگو کے لیے</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>سپورٹ بوٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>ایپ سے متعلق مدد کے لیے</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>آراء اور بگ رپورٹس کے لیے</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>سورس کوڈ دیکھیں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>ویب سائٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>آفیشل ویب سائٹ دیکھیں</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>ورژن کاپی کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>چیک ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>اپ ڈیٹس چیک کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>رازداری کی پالیسی</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>کنکشن بنتے وقت سرور لوکیشن تبدیل نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>فعال کنکشن کے دوران سرور لوکیشن تبدیل نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>پسندیدہ میں پہلے سے %1 لوکیشنز ہیں۔ ایک ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>سروس کی معلومات</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>سبسکرپشن ختم ہو گئی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>سبسکرپشن جلد ختم ہو رہی ہے</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>سبسکرپشن کی تجدید کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>فعال کنکشن کے دوران ڈیوائس ان لنک نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>لوکل پراکسی چلتے وقت ڈیوائس ان لنک نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>کیا آپ واقعی اس ڈیوائس کو ان لنک کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>API کنفیگریشن دوبارہ لوڈ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>اس سے ڈیوائس آپ کی سبسکرپشن سے ان لنک ہو جائے گی۔ اسے کسی بھی وقت دوبارہ کنیکٹ کرنے کے لیے ڈیوائس کی سبسکرپشن ترتیبات میں &quot;%1&quot; دبائیں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>فعال ڈیوائسز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>ابھی کنیکٹ شدہ ڈیوائسز کا انتظام کریں</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>شناخت کنندہ آپ کو &quot;سپورٹ&quot; ٹیب میں ملے گا، یا ایپ کے پرانے ورژنز میں &apos;+&apos; اور پھر صفحے کے اوپر تین نقطوں پر ٹیپ کر کے۔</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (موجودہ ڈیوائس)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>سپورٹ ٹیگ: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>آخری اپ ڈیٹ: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>دوسری ڈیوائس پر کیسے کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Corvane ویب سائٹ پر سیٹ اپ گائیڈز</translation>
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
        <translation>راؤٹرز</translation>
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
        <translation>VadevodIVE کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>کنفیگریشن فائلیں (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>کنفیگریشن فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>کنفیگریشن کالعدم کر دی گئی ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>نئی %1 کنفیگریشن فائل جنریٹ کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>آپ کی پچھلی کنفیگریشن فائل کام نہیں کرے گی، اور اس سے کنیکٹ کرنا ممکن نہیں ہوگا</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>موجودہ %1 کنفیگریشن فائل کالعدم کریں؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>پسندیدہ میں پہلے سے %1 لوکیشنز ہیں۔ ایک ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>کنفیگریشن فائلیں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>راؤٹر سیٹ اپ یا CorvaneWG ایپ کے لیے</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>کچھ لوکیشنز کے لیے نئی کنفیگریشنز دستیاب ہیں۔ ہم فائلیں اپ ڈیٹ کرنے کا مشورہ دیتے ہیں</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>اپ ڈیٹ دستیاب ہے</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>کنفیگریشن فائل ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>کنفیگریشن فائل کے اختیارات</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>%1 کنفیگریشن فائل</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>نئی کنفیگریشن فائل جنریٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>پہلے بنائی گئی فائل کام کرنا بند کر دے گی</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>موجودہ کنفیگریشن فائل کالعدم کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>آف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>دوسرے سرور کے استعمال میں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>چل رہی ہے: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>API کنفیگریشن دوبارہ لوڈ کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>فعال کنکشن کے دوران API کنفیگریشن دوبارہ لوڈ نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>کیا آپ واقعی اس ڈیوائس کو ان لنک کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>API کنفیگریشن دوبارہ لوڈ کریں</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>اس سے ڈیوائس آپ کی سبسکرپشن سے ان لنک ہو جائے گی۔ اسے کسی بھی وقت دوبارہ کنیکٹ کرنے کے لیے ڈیوائس کی سبسکرپشن ترتیبات میں &quot;%1&quot; دبائیں۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>فعال کنکشن کے دوران ڈیوائس ان لنک نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>لوکل پراکسی چلتے وقت ڈیوائس ان لنک نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>ایپ سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>فعال کنکشن کے دوران سرور ہٹایا نہیں جا سکتا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>لوکل پراکسی چلتے وقت سرور ہٹایا نہیں جا سکتا</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>سبسکرپشن ختم ہو گئی</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>سبسکرپشن جلد ختم ہو رہی ہے</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>سبسکرپشن کی تجدید کریں</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>سبسکرپشن کی حیثیت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>اس تاریخ تک درست</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>فعال کنکشنز</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>کچھ ممالک کی کنفیگریشنز اپ ڈیٹ ہوئی ہیں۔ اپ ڈیٹ شدہ کنفیگریشن فائلیں ڈاؤن لوڈ کر کے انسٹال کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>لوکل پراکسی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>سبسکرپشن کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>دوسری ڈیوائسز پر کنیکٹ کرنے کے لیے</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>کنفیگریشن فائلیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>کنفیگریشن فائلوں کا انتظام کریں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>فعال ڈیوائسز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>ابھی کنیکٹ شدہ ڈیوائسز کا انتظام کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>سپورٹ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>دوسری ڈیوائس پر کیسے کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>اس ڈیوائس کو ان لنک کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>ایپ سے ہٹائیں</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>کنفیگریشن فائلیں (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>کنفیگریشن فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>%1 کنکشن کلید</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>کلید کاپی کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>کلید بطور فائل محفوظ کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>کلید کا متن دکھائیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>%1 سبسکرپشن کلید</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane ایپ میں QR کوڈ پڑھنے کے لیے مین مینو میں + → &apos;QR کوڈ&apos; پر ٹیپ کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>سپورٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>ہمارے تکنیکی سپورٹ ماہرین کسی بھی وقت آپ کی مدد کے لیے دستیاب ہیں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>بلنگ اور آرڈرز کے لیے ای میل</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>ویب سائٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>سپورٹ ٹیگ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>فعال کنکشن کے دوران اسپلٹ ٹنلنگ کی ترتیبات تبدیل نہیں کی جا سکتیں</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>ایپ کی بنیاد پر اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>VPN کے ذریعے</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>براہ راست</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>فہرست کی ایپس VPN کے ذریعے نہیں چلیں گی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>صرف فہرست کی ایپس VPN کے ذریعے چلیں گی</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>%1 ہٹائیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>%1 ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>ایپ کا نام</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>ایپ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>خودکار آغاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>ہر بار ڈیوائس آن ہونے پر ایپ شروع کریں</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>خودکار کنکشن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>ایپ شروع ہونے پر VPN سے کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>چھوٹا کر کے شروع کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>ایپ کو چھوٹا کر کے شروع کریں (خودکار آغاز آن ہونے پر کام کرتا ہے)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>خبروں کی اطلاع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>نہ پڑھی گئی خبروں کے لیے اطلاع کا آئیکن دکھائیں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>اپ ڈیٹس خودکار طور پر چیک کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>شروع ہونے پر ایپ کا نیا ورژن چیک کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>لاگنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>غیر فعال</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>ترتیبات ری سیٹ کریں اور ایپ سے تمام ڈیٹا ہٹائیں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>ترتیبات ری سیٹ کریں اور ایپ سے تمام ڈیٹا ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>تمام ترتیبات ڈیفالٹ پر ری سیٹ ہو جائیں گی۔ انسٹال شدہ تمام VadevodIVE سروسز سرور پر موجود رہیں گی۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>فعال کنکشن کے دوران ترتیبات ری سیٹ نہیں کی جا سکتیں</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>بیک اپ فائلیں (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>بیک اپ فائل محفوظ کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>بیک اپ فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>بیک اپ فائل کھولیں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>بیک اپ فائل سے ترتیبات امپورٹ کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>تمام موجودہ ترتیبات ری سیٹ ہو جائیں گی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>فعال کنکشن کے دوران بیک اپ سے ترتیبات بحال نہیں کی جا سکتیں</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>اپنی کنفیگریشن کا بیک اپ لیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>آپ اپنی ترتیبات بیک اپ فائل میں محفوظ کر سکتے ہیں تاکہ اگلی بار ایپ انسٹال کرنے پر انہیں بحال کر سکیں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>بیک اپ میں VadevodIVE میں شامل تمام سرورز کے پاس ورڈ اور نجی کلیدیں ہوں گی۔ یہ معلومات محفوظ جگہ پر رکھیں۔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>بیک اپ بنائیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>بیک اپ سے بحال کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>CorvaneDNS استعمال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>اگر سرور پر CorvaneDNS انسٹال ہے</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS سرورز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>جب CorvaneDNS استعمال یا انسٹال نہ ہو</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>سائٹ کی بنیاد پر اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>منتخب کریں کہ کون سی سائٹس VPN کے ذریعے کھلیں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>VPN کے بغیر نیٹ ورک کنکشنز بلاک کرتا ہے</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>بنیادی DNS خالی نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>ترتیبات محفوظ ہو گئیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>ڈیفالٹ DNS ترتیبات بحال کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>ترتیبات ری سیٹ ہو گئی ہیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>ڈیفالٹ سرور کسٹم DNS سپورٹ نہیں کرتا</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS سرورز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>اگر CorvaneDNS استعمال یا انسٹال نہ ہو</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>بنیادی DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>ثانوی DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>ڈیفالٹ بحال کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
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
        <translation>فعال کنکشن کے دوران KillSwitch کی ترتیبات تبدیل نہیں کی جا سکتیں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>فعال کریں تاکہ نیٹ ورک ٹریفک صرف محفوظ VPN ٹنل سے گزرے اور کنکشن ٹوٹنے پر آپ کا IP اور DNS درخواستیں غلطی سے ظاہر نہ ہوں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>سافٹ KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>VPN اچانک ڈس کنیکٹ ہونے پر انٹرنیٹ تک رسائی بلاک ہو جاتی ہے</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>DNS استثنیٰ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>KillSwitch فعال ہونے پر یہاں درج DNS سرورز قابل رسائی رہیں گے۔</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>پتوں کی فائلیں (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>پتوں کی فائل کھولیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>پتے محفوظ کریں</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>DNS استثنیٰ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>KillSwitch فعال ہونے پر یہاں درج DNS سرورز قابل رسائی رہیں گے</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>%1 حذف کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>%1 حذف کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4 پتہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>پتے امپورٹ / ایکسپورٹ کریں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>امپورٹ شدہ پتے موجودہ پتوں میں شامل کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>پتوں کی فہرست تبدیل کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>پتوں کی فہرست محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>پورٹ لازمی ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>پورٹ %1 اور %2 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>پورٹ %1 اس ڈیوائس پر پہلے سے استعمال میں ہے۔ کوئی دوسرا منتخب کریں</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>پورٹ محفوظ ہو گیا: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>لوکل پراکسی صرف Corvane Premium کے لیے دستیاب ہے</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>موجودہ سرور کا تعین نہیں ہو سکا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>لوکل پراکسی پہلے سے کسی دوسرے سرور کے لیے فعال ہے</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>لوکل پراکسی فعال نہیں ہو سکی۔ پورٹ (%1-%2) چیک کریں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>لوکل پراکسی بند ہو گئی</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>پورٹ %1 استعمال میں ہے — خالی پورٹ %2 منتخب کیا گیا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN آف۔ لوکل پراکسی چل رہی ہے: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>لوکل پراکسی چل رہی ہے: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>لوکل پراکسی</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>کچھ ایپس، مثلاً براؤزر ایکسٹینشن، VPN کے بجائے اس پراکسی کے ذریعے پریمیم سروس استعمال کر سکتی ہیں۔ ایک وقت میں VPN اور لوکل پراکسی میں سے صرف ایک فعال ہو سکتا ہے۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>لوکل پراکسی پہلے سے &quot;%1&quot; کے لیے چل رہی ہے۔ اس سرور کے ساتھ استعمال کرنے کے لیے اسے وہاں بند کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>مزید جانیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>پتہ اور پورٹ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>کاپی ہو گیا: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>لاگ فائلیں (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>لاگ فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>لاگز محفوظ نہیں ہو سکے۔ بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>ایپ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>ٹنل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>مزید</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>ریفریش کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>ابھی کوئی لاگز نہیں</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>آرکائیو فائلیں (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>تمام لاگز صاف کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>ایپ اور ٹنل کے لاگز ڈیوائس سے حذف ہو جائیں گے اور بحال نہیں ہو سکیں گے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>لاگز صاف کر دیے گئے ہیں</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>لاگ فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>لاگز محفوظ نہیں ہو سکے۔ بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>لاگنگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>لاگز سے سپورٹ ٹیم کو مسئلہ سمجھنے میں مدد ملتی ہے</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>لاگز ریکارڈ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>ریکارڈنگ 14 دن بعد بند ہو جاتی ہے اور لاگز حذف کر دیے جاتے ہیں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>ٹنل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>کنکشن کے واقعات</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>ایپ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>ایپ کے واقعات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>تمام لاگز محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>دونوں لاگز پر مشتمل .zip آرکائیو</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>تمام لاگز صاف کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>خبریں اور اطلاعات</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>فعال کنکشن کے دوران سرور ری بوٹ نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>تمام انسٹال شدہ کنٹینرز ایپ میں شامل کر دیے گئے ہیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>کوئی نیا انسٹال شدہ کنٹینر نہیں ملا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>کچھ اپ ڈیٹس، جیسے نیا کرنل، صرف ری بوٹ کے بعد لاگو ہوتی ہیں۔ کیا آپ ابھی سرور ری بوٹ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>ری بوٹ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>پہلے سے انسٹال Corvane سروسز کے لیے سرور چیک کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>اگر وہ نظر نہیں آ رہی تھیں تو انہیں ایپ میں شامل کریں</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>سرور پیکیجز اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>ڈسٹری بیوشن کے پیکیج مینیجر سے سسٹم اپ ڈیٹس انسٹال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>کیا آپ سرور پر پیکیجز اپ ڈیٹ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>اپ ڈیٹ میں کئی منٹ لگ سکتے ہیں۔ سرور پر Corvane سروسز مختصر وقت کے لیے دوبارہ شروع ہو سکتی ہیں۔ سرور ری بوٹ نہیں ہوگا۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>%1 پر پیکیجز اپ ڈیٹ ہو رہے ہیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>اس میں کئی منٹ لگ سکتے ہیں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>سرور ری بوٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>کیا آپ سرور ری بوٹ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>ری بوٹ میں تقریباً 30 سیکنڈ لگ سکتے ہیں۔ کیا آپ واقعی آگے بڑھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>سرور کو ایپ سے ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>کیا آپ سرور کو ایپ سے ہٹانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>انسٹال شدہ تمام VadevodIVE سروسز سرور پر موجود رہیں گی۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>فعال کنکشن کے دوران سرور ہٹایا نہیں جا سکتا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>سرور سے Corvane سافٹ ویئر ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>کیا آپ سرور سے Corvane سافٹ ویئر ہٹانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>فعال کنکشن کے دوران سرور سے Corvane سافٹ ویئر نہیں ہٹایا جا سکتا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>سرور کی محفوظ کلید ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>صرف تب جب سرور دوبارہ بنایا گیا ہو یا اس کی SSH کلید بدلی گئی ہو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>کیا آپ سرور کی محفوظ کلید ہٹانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>اگلے کنکشن پر سرور جو کلید دکھائے گا اسے قابلِ اعتماد مان کر محفوظ کر لیا جائے گا۔ یہ صرف تب کریں جب آپ جانتے ہوں کہ سرور کی کلید کیوں بدلی۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>ہٹائیں</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>پروٹوکولز</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>سروسز</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>انتظام</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>سرور کا نام</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>%1 ترتیبات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>یہ پروٹوکول اب سپورٹ نہیں ہوتا۔</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 پرانا ہے اور اس میں تازہ ترین سیکیورٹی بہتریاں شامل نہیں، لیکن یہ کام کرتا رہے گا۔ بہتر پروٹوکول سیکیورٹی کے لیے سرور پر نیا کنٹینر ڈیپلائے کر کے CorvaneWG 3.1 پر منتقل ہونے کا مشورہ دیا جاتا ہے</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>%1 کنکشن ترتیبات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>کنکشن کنفیگریشن بنانے کے لیے &quot;کنیکٹ کریں&quot; بٹن پر کلک کریں</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>%1 سرور ترتیبات</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>پروفائل صاف کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>%1 پروفائل صاف کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>کنکشن کنفیگریشن صرف اس ڈیوائس کے لیے حذف کی جائے گی</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>فعال کنکشن کے دوران %1 پروفائل صاف نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 ہٹائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 کو سرور سے ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>فعال کنٹینر ہٹایا نہیں جا سکتا</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>سرورز</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>سائٹس کی فائلیں (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>فعال کنکشن کے دوران اسپلٹ ٹنلنگ کی ترتیبات تبدیل نہیں کی جا سکتیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>ڈیفالٹ سرور اسپلٹ ٹنلنگ سپورٹ نہیں کرتا</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>سائٹس کی فائل کھولیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>سائٹس محفوظ کریں</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>اسپلٹ ٹنلنگ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>VPN کے ذریعے</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>براہ راست</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>فہرست کے پتے VPN کے ذریعے نہیں کھلیں گے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>صرف یہاں درج سائٹس VPN کے ذریعے کھلیں گی</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>%1 ہٹائیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>%1 ہٹائیں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>ویب سائٹ یا IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>اضافی اختیارات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>امپورٹ شدہ سائٹس موجودہ سائٹس میں شامل کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>سائٹس کی فہرست تبدیل کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>سائٹس کی فہرست محفوظ کریں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>سائٹس کی فہرست صاف کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>سائٹس کی فہرست صاف کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>فہرست سے تمام سائٹس ہٹا دی جائیں گی۔</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>مفت فیچرز</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>%n دن کا مفت ٹرائل شروع کریں</numerusform>
            <numerusform>%n دن کا مفت ٹرائل شروع کریں</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>سبسکرائب کریں — %2 کے لیے %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>%n دن مفت آزمائیں</numerusform>
            <numerusform>%n دن مفت آزمائیں</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>تجویز کردہ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>پلان تبدیل کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>پریمیم فیچرز</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>Corvane کا VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>اپنی ضرورت کے مطابق VPN سروس منتخب کریں۔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>تجویز کردہ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>درست ای میل پتہ درج کریں</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>اکاؤنٹ بنائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>اپنی سبسکرپشن کے انتظام کے لیے</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>ہم آپ کی ٹرائل سبسکرپشن کے لیے اکاؤنٹ بنائیں گے اور سبسکرپشن سے متعلق اہم اطلاعات اسی ای میل پتے پر بھیجیں گے</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>بیک اپ فائل کھولیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>بیک اپ فائلیں (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>کنفیگریشن فائل کھولیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>کنفیگریشن فائلیں (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>لاگ فائلیں (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>لاگ فائل محفوظ ہو گئی</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>کلید داخل کریں، کنفیگریشن فائل شامل کریں یا QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>کلید داخل کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>داخل کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>کنکشن کے دیگر اختیارات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>Corvane کا VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>VPN سے کنیکٹ ہونے کا سب سے آسان طریقہ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>تجویز کردہ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>اپنا VPN سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>اپنے سرور پر Corvane VPN کنفیگر کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>بیک اپ سے بحال کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>کنکشن ترتیبات والی فائل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>QR کوڈ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>میرے پاس کچھ نہیں ہے</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Corvane سائٹ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>لاگز فعال کریں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>کلائنٹ لاگز ایکسپورٹ کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>سپورٹ ٹیگ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP پتہ خالی نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>لاگ ان خالی نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>پاس ورڈ/نجی کلید خالی نہیں ہو سکتی</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>اپنا سرور کنفیگر کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>آپ کو سرور کی اسناد درکار ہوں گی۔ سرور کا IP اور پاس ورڈ درج کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>سرور کا IP پتہ [:پورٹ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>SSH صارف نام</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>پاس ورڈ یا SSH نجی کلید</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>SSH کلید کی شرائط: سپورٹ شدہ اقسام PEM فارمیٹ میں ED25519 اور RSA ہیں۔ نجی کلید BEGIN/END سطروں سمیت پیسٹ کریں۔ اگر آپ کی کلید کام نہیں کرتی تو ایک مطابقت رکھنے والی کلید جنریٹ کریں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>سرور نہیں ہے؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - پیچیدہ ترتیبات کے بغیر VPN سرورز</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>اپنا VPN سرور کیسے چلائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>کنکشن ڈیٹا کہاں سے حاصل کریں، VPS خریدنے کی مرحلہ وار ہدایات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>آپ کا درج کردہ تمام ڈیٹا مکمل طور پر خفیہ رہے گا اور Corvane یا کسی تیسرے فریق کے ساتھ شیئر یا ظاہر نہیں کیا جائے گا</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>انسٹالیشن کی قسم منتخب کریں</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>دستی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>VPN پروٹوکول منتخب کریں</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>سیٹ اپ چھوڑیں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>عام طور پر اس میں 5 منٹ سے زیادہ نہیں لگتے</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>یہ سرور پہلے ہی ایپ میں شامل کیا جا چکا ہے</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane نے معلوم کیا ہے کہ آپ کا سرور اس وقت دوسرا سافٹ ویئر انسٹال کرنے میں مصروف ہے۔ Corvane کی انسٹالیشن تب تک رکی رہے گی جب تک سرور دوسرے سافٹ ویئر کی انسٹالیشن مکمل نہیں کر لیتا</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>انسٹال ہو رہا ہے</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>انسٹالیشن منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS سرٹیفکیٹ کے لیے درست ای میل درج کریں</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>پورٹ 1 سے 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>%1 انسٹال ہو رہا ہے</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>مزید تفصیل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>نیٹ ورک پروٹوکول</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>ہوسٹ نیم</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>%1 کے طور پر محفوظ ہو گا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ACME ای میل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>DNS A ریکارڈ اور انٹرنیٹ سے قابل رسائی خالی پورٹس 443 (HTTPS) اور 80 (ACME) درکار ہیں۔ اگر کوئی بھی پورٹ مصروف یا بلاک ہو تو پراکسی کام نہیں کرے گی۔ عام Telegram MTProxy لنکس کام نہیں کریں گے۔</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>انسٹال کریں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN پروٹوکول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>وہ منتخب کریں جو آپ کے لیے سب سے زیادہ اہم ہو۔ بعد میں آپ دوسرے پروٹوکولز اور اضافی سروسز، جیسے DNS پراکسی اور SFTP، انسٹال کر سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>کیمرہ QR کوڈ کی طرف کریں اور چند سیکنڈ تک ساکن رکھیں. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>آئیے شروع کریں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>کنکشن کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>vpn://... سے شروع ہونے والی سطر</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>کلید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>داخل کریں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>نیا کنکشن</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>مواد چھپائیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>مواد دکھائیں</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>WireGuard آبفسکیشن فعال کریں۔ اگر آپ کا فراہم کنندہ WireGuard کو بلاک کرتا ہے تو یہ مفید ہو سکتا ہے۔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>کنکشن کوڈز صرف قابل اعتماد ذرائع سے استعمال کریں۔ عوامی ذرائع کے کوڈز آپ کا ڈیٹا چرانے کے لیے بنائے گئے ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>کنیکٹ کریں</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>بنانے کی تاریخ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>آخری ہینڈ شیک: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>موصول ڈیٹا: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>بھیجا گیا ڈیٹا: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>اجازت یافتہ IPs: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>نام تبدیل کریں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>کلائنٹ کا نام</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>فیلڈ خالی نہیں ہو سکتی</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>VadevodIVE ایپ کے لیے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>OpenVPN کا اصل فارمیٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>OpenVPN کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>WireGuard کا اصل فارمیٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>WireGuard کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>CorvaneWG کا اصل فارمیٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>CorvaneWG کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>XRay کا اصل فارمیٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>XRay کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>صارف %1 کی کنفیگریشن کالعدم کریں؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>یہ صارف اب آپ کے سرور سے کنیکٹ نہیں ہو سکے گا۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>%1 سے کنکشن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>%1 سے کنکشن کی ترتیبات والی فائل</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>کنفیگریشن کالعدم کر دی گئی</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>VPN رسائی شیئر کریں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>مزید</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>کنکشن</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>صارفین</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>سرور کے انتظام کی اجازت کے بغیر VPN رسائی شیئر کریں</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>صارف نام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>نیا کلائنٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>سرور</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>پروٹوکول</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>کنکشن فارمیٹ</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>سرور اور VPN تک مکمل رسائی شیئر کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>اپنی ڈیوائسز کے لیے استعمال کریں، یا ان لوگوں کے ساتھ شیئر کریں جن پر آپ سرور کے انتظام کے لیے بھروسا کرتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE کنفیگریشن محفوظ کریں</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>کنفیگریشن فائلیں (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>کنفیگریشن اسٹرنگ کاپی کریں</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>کنکشن ترتیبات دکھائیں</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane ایپ میں QR کوڈ پڑھنے کے لیے مین مینو میں + → &apos;QR کوڈ&apos; پر ٹیپ کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>یہ کنفیگریشن QR کوڈ کے لیے بہت بڑی ہے۔ اس کے بجائے فائل شیئر کریں یا کنکشن ترتیبات کاپی کریں۔</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>%1 تک رسائی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>%1 تک رسائی کی ترتیبات والی فائل</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>سرور اور VPN تک مکمل رسائی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>ہمارا مشورہ ہے کہ سرور تک مکمل رسائی صرف اپنی اضافی ڈیوائسز کے لیے استعمال کریں۔
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>اگر آپ دوسروں کے ساتھ مکمل رسائی شیئر کرتے ہیں تو وہ سرور پر پروٹوکولز اور سروسز ہٹا اور شامل کر سکتے ہیں، جس سے تمام صارفین کے لیے VPN درست کام نہیں کرے گا. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>سرور</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>کیا آپ سرور کی محفوظ کلید ہٹانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>14 دن بعد لاگنگ بند کر دی گئی، لاگ فائلیں حذف کر دی گئیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>بیک اپ فائل سے ترتیبات بحال ہو گئیں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>لاگنگ فعال ہے۔ یہ 14 دن بعد خود بند ہو جاتی ہے، اور پھر تمام لاگ فائلیں حذف کر دی جاتی ہیں۔</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>ہو گیا۔ اپ ڈیٹ انسٹال کریں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>اپ ڈیٹ ڈاؤن لوڈ نہیں ہو سکی۔ اسے %1 سے دستی طور پر ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>سپورٹ</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>نیا ورژن دستیاب ہے</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>ابھی کوئی ریلیز نوٹس نہیں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>نیا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>بہتر</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>درست کیا گیا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>اپ ڈیٹ ڈاؤن لوڈ ہو رہی ہے...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>اپ ڈیٹ انسٹال کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>ایپ اپ ڈیٹ کریں</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>نجی کلید کا پاس فریز</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>فعال کنکشن کے دوران ترتیبات تبدیل نہیں کی جا سکتیں</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>ترتیبات محفوظ کریں؟</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>صرف اس ڈیوائس کی ترتیبات تبدیل ہوں گی</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>خرابی کوڈ: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (ورژن 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (ورژن 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (ورژن 1.5)</translation>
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
        <translation>REALITY ایک جدید پروٹوکول ہے جسے XRay کے بنانے والوں نے تیار کیا ہے، اور یہ خاص طور پر انٹرنیٹ کی سخت سنسرشپ کا مقابلہ کرنے کے لیے بنایا گیا ہے۔ REALITY، TLS ہینڈ شیک کے دوران سنسرشپ سسٹمز کو پہچانتا ہے اور مشکوک ٹریفک کو خاموشی سے www.wikipedia.org جیسی جائز ویب سائٹس کی طرف بھیج دیتا ہے، اور ساتھ ہی اصلی TLS سرٹیفکیٹ فراہم کرتا ہے۔ اس طرح VPN ٹریفک کسی خاص کنفیگریشن کے بغیر عام ویب ٹریفک میں مکمل طور پر گھل مل جاتا ہے۔
VMess، VLESS اور XTLS-Vision جیسے پرانے پروٹوکولز کے برعکس، REALITY میں &quot;دوست یا دشمن&quot; کی پہچان کا ایک جدید اندرونی نظام ہے، جو DPI اور ٹریفک کے تجزیے کے دیگر طریقوں سے مؤثر تحفظ دیتا ہے۔

خصوصیات:
* فعال جانچ (active probing) اور DPI کی شناخت کے خلاف مزاحم
* ٹریفک چھپانے کے لیے کسی خاص کنفیگریشن کی ضرورت نہیں
* سخت سنسرشپ والے علاقوں میں انتہائی مؤثر
* ڈیوائسز پر بیٹری کا کم سے کم استعمال
* TCP پروٹوکول پر کام کرتا ہے</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG پروٹوکول انسٹال کیا جائے گا۔ یہ تیز کنکشن رفتار دیتا ہے اور مشکل ترین نیٹ ورک حالات میں بھی مستحکم کام کرتا ہے۔</translation>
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
        <translation>Tor نیٹ ورک میں ویب سائٹ</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>SFTP فائل شیئرنگ سروس</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>SOCKS5 پراکسی سرور</translation>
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
        <translation>CorvaneWG، Corvane کا WireGuard پر مبنی ایک خاص پروٹوکول ہے۔ یہ تیز کنکشن رفتار دیتا ہے اور مشکل ترین نیٹ ورک حالات میں بھی مستحکم کام کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - اعلیٰ کارکردگی، تیز رفتار اور کم توانائی خرچ کرنے والا مقبول VPN پروٹوکول۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN سب سے مقبول VPN پروٹوکول ہے، جس میں کنفیگریشن کے لچکدار اختیارات ہیں۔ یہ کلیدوں کے تبادلے کے لیے SSL/TLS کے ساتھ اپنا سیکیورٹی پروٹوکول استعمال کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>یہ پروٹوکول اب سپورٹ نہیں ہوتا۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - جدید اور مستحکم پروٹوکول، دوسروں سے کچھ تیز، سگنل جانے کے بعد کنکشن بحال کر دیتا ہے۔ Android اور iOS کے تازہ ترین ورژنز میں اس کی اندرونی سپورٹ موجود ہے۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>REALITY کے ساتھ XRay، VPN ٹریفک کو ویب ٹریفک جیسا بنا دیتا ہے اور فعال جانچ (active probing) سے بچاتا ہے۔ اسے پہچاننا بہت مشکل ہے اور یہ تیز رفتار دیتا ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>دو کلکس میں Tor نیٹ ورک پر WordPress سائٹ ڈیپلائے کریں۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>موجودہ DNS سرور کو اپنے DNS سرور سے بدلیں۔ اس سے آپ کی رازداری بڑھے گی۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>فائلیں محفوظ طریقے سے رکھنے اور منتقل کرنے کے لیے اپنے سرور پر فائل اسٹوریج بنائیں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Telegram MTProto پراکسی سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Telegram MTProto پراکسی (Telemt، Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Telegram WEB پراکسی (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN سب سے مقبول اور قابل اعتماد VPN پروٹوکولز میں سے ایک ہے۔ یہ SSL/TLS انکرپشن استعمال کرتا ہے، بہت سی ڈیوائسز اور آپریٹنگ سسٹمز کو سپورٹ کرتا ہے، اور اوپن سورس ہونے کی وجہ سے کمیونٹی اسے مسلسل بہتر بناتی ہے۔ یہ رفتار اور سیکیورٹی میں اچھا توازن رکھتا ہے، لیکن DPI سسٹمز اسے آسانی سے پہچان لیتے ہیں، اس لیے یہ بلاک ہو سکتا ہے۔

خصوصیات:
* VadevodIVE کے تمام پلیٹ فارمز پر دستیاب
* موبائل ڈیوائسز پر بیٹری کا معمول کا استعمال
* مختلف ڈیوائسز اور OS کے لیے لچکدار ترتیبات
* TCP اور UDP دونوں پروٹوکولز پر کام کرتا ہے</translation>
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
        <translation>WireGuard ایک جدید اور سادہ VPN پروٹوکول ہے جو تمام ڈیوائسز پر مستحکم کنکشن اور بہترین کارکردگی دیتا ہے۔ یہ مقررہ انکرپشن ترتیبات استعمال کرتا ہے، جس سے OpenVPN کے مقابلے میں کم تاخیر اور تیز ڈیٹا منتقلی ملتی ہے۔ تاہم اپنے مخصوص پیکٹ سگنیچرز کی وجہ سے DPI سسٹمز WireGuard کو آسانی سے پہچان لیتے ہیں، اس لیے یہ بلاک ہو سکتا ہے۔

خصوصیات:
* VadevodIVE کے تمام پلیٹ فارمز پر دستیاب
* موبائل ڈیوائسز پر کم توانائی کا استعمال
* کم سے کم کنفیگریشن درکار
* DPI سسٹمز آسانی سے پہچان لیتے ہیں (بلاک ہو سکتا ہے)
* UDP پروٹوکول پر کام کرتا ہے</translation>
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
        <translation>CorvaneWG، WireGuard پر مبنی ایک جدید VPN پروٹوکول ہے جو سادہ ساخت کے ساتھ تمام ڈیوائسز پر اعلیٰ کارکردگی دیتا ہے۔ یہ جدید آبفسکیشن تکنیکوں سے WireGuard کی بنیادی کمزوری (DPI سسٹمز کے ذریعے آسان شناخت) دور کرتا ہے، جس سے VPN ٹریفک عام انٹرنیٹ ٹریفک سے الگ پہچانا نہیں جا سکتا۔

تیز اور پوشیدہ VPN کنکشن چاہنے والوں کے لیے CorvaneWG ایک بہترین انتخاب ہے۔

خصوصیات:
* VadevodIVE کے تمام پلیٹ فارمز پر دستیاب
* موبائل ڈیوائسز پر بیٹری کا کم استعمال
* کم سے کم ترتیبات درکار
* ٹریفک کے تجزیے کے سسٹمز (DPI) اسے پہچان نہیں پاتے
* UDP پروٹوکول پر کام کرتا ہے</translation>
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
        <translation>IKEv2، IPSec انکرپشن کے ساتھ مل کر، ایک جدید اور قابل اعتماد VPN پروٹوکول ہے۔ نیٹ ورک یا ڈیوائس بدلنے پر یہ جلدی دوبارہ کنیکٹ ہو جاتا ہے، اس لیے بدلتے نیٹ ورک ماحول کے لیے مثالی ہے۔ یہ اچھی سیکیورٹی اور رفتار دیتا ہے، لیکن DPI سسٹمز اسے آسانی سے پہچان لیتے ہیں اور یہ بلاک ہو سکتا ہے۔

خصوصیات:
* VadevodIVE میں صرف Windows پر دستیاب
* موبائل ڈیوائسز پر بیٹری کا کم استعمال
* کم سے کم کنفیگریشن درکار
* DPI تجزیاتی سسٹمز پہچان لیتے ہیں (آسانی سے بلاک ہوتا ہے)
* UDP پروٹوکول پر کام کرتا ہے (پورٹس 500 اور 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS سروس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>انسٹالیشن کے بعد Corvane آپ کے سرور پر

 فائل اسٹوریج بنائے گا۔ آپ اس تک
 FileZilla یا دوسرے SFTP کلائنٹس کے ذریعے رسائی حاصل کر سکیں گے، اور اپنی ڈیوائس پر ڈسک ماؤنٹ کر کے
 براہ راست اپنی ڈیوائس سے بھی استعمال کر سکیں گے۔

مزید تفصیلی معلومات آپ
 سپورٹ سیکشن میں &quot;SFTP فائل اسٹوریج بنائیں&quot; کے تحت حاصل کر سکتے ہیں۔ </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Telegram MTProto پراکسی سرور۔ Telegram کلائنٹس کو MTProto پروٹوکول کے ذریعے آپ کے سرور سے کنیکٹ ہونے دیتا ہے۔ DPI پر مبنی بلاکنگ سے بچنے کے لیے FakeTLS موڈ سپورٹ کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Telemt (Rust) پر مبنی Telegram MTProto پراکسی۔ اختیاری ٹریفک ماسکنگ کے ساتھ secure اور TLS fronting موڈز سپورٹ کرتا ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Telegram WEB پراکسی۔ کلائنٹس HTTPS کے ذریعے کسی ہوسٹ نیم سے کنیکٹ ہوتے ہیں؛ سرور ٹریفک کو آفیشل MTProxy تک پہنچاتا ہے۔ اس کے لیے ڈومین، پورٹس 80 اور 443، اور WEB سپورٹ والی Telegram ایپ درکار ہے۔</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>کوئی خرابی نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>نامعلوم خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>یہ فنکشن نافذ نہیں کیا گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>بیک گراؤنڈ سروس نہیں چل رہی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>منتخب پروٹوکول اس پلیٹ فارم پر سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>ترتیب محفوظ نہیں ہو سکی؛ یہ پہلے جیسی ہی رہے گی۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>سرور کی جانچ ناکام ہو گئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>سرور پورٹ پہلے سے استعمال میں ہے۔ کسی دوسرے سافٹ ویئر کو چیک کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>سرور خرابی: Docker کنٹینر موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>سرور خرابی: Docker ناکام ہو گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>صارف نے انسٹالیشن منسوخ کر دی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>صارف sudo گروپ کا رکن نہیں ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>سرور خرابی: پیکیج مینیجر کی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>سرور پر sudo پیکیج پہلے سے انسٹال نہیں ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>سرور صارف کی ہوم ڈائریکٹری تک رسائی نہیں ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers میں اس عمل کی اجازت نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>صارف کا پاس ورڈ درکار ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Docker خرابی: runc، cgroups v2 پر کام نہیں کرتا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>سرور خرابی: cgroup ماؤنٹ پوائنٹ موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Docker خرابی: پل کرنے کی شرح کی حد پوری ہو گئی ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>سرور خرابی: Linux کرنل بہت پرانا ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>سرور خرابی: XRay سرور کنفیگریشن غلط ہے یا پڑھی نہیں جا سکتی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>سرور خرابی: XRay سرور میں کوئی VLESS کلائنٹ نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>سرور خرابی: سرور سے XRay Reality کلیدیں پڑھی نہیں جا سکیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>سرور خرابی: اس سرور پر انسٹالیشن کے لیے دستیاب ڈیفالٹ کنٹینر رن ٹائم سپورٹ نہیں ہوتا۔
 سرور پر Docker Engine دستی طور پر انسٹال کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>کنٹینر رن ٹائم خرابی: کنٹینر رن ٹائم سروس نہیں چل رہی۔
 سرور پر کنٹینر رن ٹائم سروس چیک کریں، یا تقریباً ایک منٹ انتظار کر کے دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>سرور خرابی: سرور پر موجود XRay کلیدیں محفوظ نہیں رکھی جا سکیں۔ ترتیبات تبدیل نہیں کی گئیں، اس لیے موجودہ کنفیگریشنز کام کرتی رہیں گی۔ چیک کریں کہ سرور قابل رسائی ہے اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>سرور خرابی: XRay سرور پر TLS سرٹیفکیٹ نہیں بنایا جا سکا۔ پچھلی ترتیبات تبدیل نہیں کی گئیں۔ دوبارہ کوشش کریں، یا Reality استعمال کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>سرور خرابی: XRay نے نئی کنفیگریشن مسترد کر دی۔ کچھ تبدیل نہیں ہوا، سرور پچھلی ترتیبات کے ساتھ چل رہا ہے۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>سرور خرابی: XRay نئی کنفیگریشن کے ساتھ شروع نہیں ہوا۔ پچھلی ترتیبات بحال کر دی گئیں اور سرور دوبارہ چل رہا ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>سرور خرابی: XRay کنکشنز قبول نہیں کر رہا اور پچھلی کنفیگریشن بحال نہیں ہو سکی۔ سرور پر توجہ درکار ہے: SSH کے ذریعے اسے چیک کریں، یا پروٹوکول دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>سرور خرابی: پچھلا ڈیٹا والیوم ہٹایا نہیں جا سکا۔ اس کے اوپر انسٹال کرنے سے پرانی کلیدیں دوبارہ استعمال ہوں گی، اور جن کنفیگریشنز کو آپ کالعدم کرنا چاہتے تھے وہ کام کرتی رہیں گی۔ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>سرور خرابی: XRay سرور پر اپنی کلیدیں جنریٹ نہیں کر سکا۔ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>پرانا XRay کنٹینر شروع نہیں ہو رہا، اس لیے اس کی کلیدیں محفوظ نہیں رکھی جا سکتیں۔ یہ ترتیبات لاگو کرنے سے اسے نئی کلیدوں کے ساتھ دوبارہ بنایا جائے گا، اور تمام موجودہ کنفیگریشنز کام کرنا بند کر دیں گی۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>ترتیبات نہیں بھیجی گئیں: پورٹ 1 اور 65535 کے درمیان کوئی نمبر ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>ترتیبات نہیں بھیجی گئیں: VPN پتوں کا سب نیٹ IPv4 پتہ ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>ترتیبات نہیں بھیجی گئیں: ہوسٹ یا ڈومین نام میں صرف حروف، ہندسے، ہائفن اور نقطے ہو سکتے ہیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>ترتیبات نہیں بھیجی گئیں: عوامی ہوسٹ ایسا ہوسٹ نیم یا IP پتہ ہونا چاہیے جس تک دوسری ڈیوائسز پہنچ سکیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>ترتیبات نہیں بھیجی گئیں: جنک پیکٹ یا میجک ہیڈر کا پیرامیٹر کوئی نمبر یا 100-200 جیسی رینج ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>ترتیبات نہیں بھیجی گئیں: ای میل پتہ درست نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>سرور خرابی: چلتی ہوئی VPN سروس نے تبدیلی قبول نہیں کی، اس لیے کچھ جاری نہیں کیا گیا۔ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>سرور خرابی: کچھ کنٹینر ہٹائے نہیں جا سکے۔ ایپ کی فہرست تبدیل نہیں کی گئی؛ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>سرور خرابی: کنٹینر ہٹایا نہیں جا سکا۔ ایپ کی فہرست تبدیل نہیں کی گئی؛ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>سرور خرابی: سرور نے ری بوٹ کی کمانڈ قبول نہیں کی۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>سرور خرابی: سروس شروع یا بند نہیں کی جا سکی۔ ایپ میں اس کی حالت تبدیل نہیں کی گئی۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>سرور خرابی: کنٹینر چلتا نہیں رہتا (وہ رک گیا ہے یا بار بار دوبارہ شروع ہو رہا ہے)۔ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>سرور خرابی: سرور کو بھیجی گئی ایک فائل پوری نہیں پہنچی (کیا سرور کی ڈسک بھری ہوئی ہے یا صرف پڑھنے کے لیے ہے؟)۔ کچھ بھی دوبارہ لوڈ نہیں کیا گیا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>سرور خرابی: تبدیلی کے بعد VPN سروس دوبارہ شروع نہیں کی جا سکی۔ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>سرور خرابی: سرور پر کلائنٹ سرٹیفکیٹ نہیں بنایا جا سکا۔ کچھ بھی جاری نہیں کیا گیا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>سرور خرابی: Docker کے کنٹینر رن ٹائم نے کنٹینر شروع کرنے سے انکار کر دیا۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>سرور خرابی: سرور کی ڈسک پر کوئی جگہ باقی نہیں رہی۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>سرور خرابی: سرور کے سرٹیفکیٹ یا کالعدم سرٹیفکیٹس کی فہرست کی تجدید نہیں ہو سکی۔ اس کی میعاد ختم ہوتے ہی کلائنٹس کو مسترد کر دیا جائے گا؛ سرور چیک کریں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>سرور کی خرابی: سروس اپنے کنٹینر میں شروع نہیں ہوئی۔ لاگو کی جا رہی ترتیبات محفوظ نہیں رکھی گئیں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>سرور کی خرابی: انسٹالیشن کا مرحلہ &quot;اندرونی نیٹ ورک&quot; ناکام: کنٹینر سرور پر پروگرام کے نیٹ ورک میں شامل نہیں ہو سکا۔ نامکمل کنٹینر ہٹا دیا گیا؛ سرور پر Docker چیک کریں اور دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>سرور کی خرابی: انسٹالیشن کا مرحلہ &quot;ٹنل ڈیوائس&quot; ناکام: کنٹینر کی ٹنل ڈیوائس نہیں بن سکی۔ نامکمل کنٹینر ہٹا دیا گیا؛ دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>سرور کی خرابی: انسٹالیشن کا مرحلہ &quot;سرٹیفکیٹ اتھارٹی&quot; ناکام: سرور کی اتھارٹی اور کلیدیں نہیں بن سکیں۔ نامکمل کنٹینر ہٹا دیا گیا؛ دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>سرور کی خرابی: انسٹالیشن کا مرحلہ &quot;کنفیگریشن&quot; ناکام: سروس کی فائلیں کنٹینر میں نہیں لکھی گئیں۔ نامکمل کنٹینر ہٹا دیا گیا؛ دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>سرور کی تنبیہ: سرور کی سرٹیفکیٹ اتھارٹی ختم ہونے کے قریب ہے اور اس کی تجدید نہیں ہو سکتی۔ اس تاریخ سے پہلے سرور پر پروٹوکول دوبارہ انسٹال کریں؛ اس کے بعد کلائنٹس مسترد کیے جائیں گے۔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>SSH درخواست مسترد کر دی گئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>SSH درخواست میں خلل پڑ گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>SSH اندرونی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>غلط نجی کلید یا غلط پاس فریز درج کیا گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>منتخب نجی کلید کا فارمیٹ سپورٹ نہیں ہوتا، openssh ED25519 یا PEM قسم کی کلیدیں استعمال کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>سرور سے کنیکٹ ہونے کا وقت ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>کنکشن مسترد: سرور کے SSH پورٹ پر کوئی جواب نہیں دے رہا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>ہوسٹ تک رسائی نہیں: سرور تک کوئی نیٹ ورک راستہ نہیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>ہوسٹ نام نہیں ملا: سرور کا پتہ چیک کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>پچھلے کنکشن کے بعد سے سرور کی شناخت بدل گئی ہے۔ اگر سرور دوبارہ نہیں بنایا گیا تو ممکن ہے کوئی کنکشن میں مداخلت کر رہا ہو۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>SCP خرابی: عمومی ناکامی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>OpenVPN کنفیگریشن موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>OpenVPN مینجمنٹ سرور کی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>OpenVPN کی قابل عمل فائل موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Corvane معاون سروس کی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>ٹنل ڈیمن نے جواب نہیں دیا: دیکھیں کہ یہ انسٹال ہے اور چل رہا ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>کنکشن وقت پر نہیں بنا: VPN سرور نے جواب نہیں دیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>پس منظر کی سروس رک گئی، اس لیے کنکشن ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>سرور کا نام حل نہیں ہو سکا: نیٹ ورک کنکشن اور سرور کا پتہ دیکھیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>ٹنل ڈیمن ٹنل سیٹ اپ نہیں کر سکا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>پس منظر کی سروس VPN پروگرام شروع نہیں کر سکی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch آن ہے لیکن ٹنل کے پتے معلوم نہیں ہو سکے: کنکشن کو غیر محفوظ چھوڑنے کے بجائے ختم کر دیا گیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch آن ہے لیکن بیک گراؤنڈ سروس اسے فعال نہیں کر سکی: کنکشن کو غیر محفوظ چھوڑنے کے بجائے ختم کر دیا گیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>پس منظر کی سروس نے بروقت جواب نہیں دیا، اس لیے کنکشن ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>ٹنل کے پروسیس نے بروقت جواب نہیں دیا، اس لیے کنکشن ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN رک گیا، اس لیے کنکشن ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>ٹنل ڈیمن نے کنکشن بننے سے پہلے ہی اسے ختم کر دیا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>کنیکٹ نہیں ہو سکتا: دوسرا VPN کنکشن فعال ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN ایک سنگین خرابی کے ساتھ رک گیا؛ اس کا پیغام لاگ میں ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>OpenVPN TAP نیٹ ورک اڈاپٹر سیٹ نہیں ہو سکا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>VPN پول خرابی: کوئی پتہ دستیاب نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL ناکام ہو گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Xray انجن شروع نہیں ہوا یا اچانک رک گیا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>ٹنل ڈیوائس کا مددگار (tun2socks) اچانک رک گیا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>کنفیگریشن میں سرور سے کنیکٹ ہونے کے لیے کوئی کنٹینر اور اسناد موجود نہیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>کنفیگریشن فائل نہیں کھل سکی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>VPN پروٹوکول انسٹال نہیں ہے۔
 براہ کرم پہلے VPN کنٹینر انسٹال کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>بیک اپ فائلیں یہاں امپورٹ نہیں کی جا سکتیں۔ اس کے بجائے &apos;بیک اپ سے بحال کریں&apos; استعمال کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>بیک اپ فائل خراب ہے یا اس کا فارمیٹ غلط ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>Corvane سبسکرپشن کا یہ پرانا فارمیٹ اب سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>یہ پروٹوکول اب سپورٹ نہیں ہوتا۔ براہ کرم کوئی دوسرا پروٹوکول منتخب کریں یا سرور کی ترتیبات سے یہ کنٹینر ہٹائیں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>یہ کنفیگریشن ایپ کے نئے ورژن میں بنائی گئی تھی اور مکمل طور پر سپورٹ نہیں ہوتی۔ براہ کرم ایپ اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>کنفیگریشن 1 MiB سے بڑی ہے اور امپورٹ نہیں کی گئی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>بیک اپ بحال کرنے کے لیے بہت بڑا ہے: اس میں زیادہ سے زیادہ 10,000 سرور اور 64 MiB تک ڈیٹا ہو سکتا ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>بیک اپ کی کچھ کنفیگریشنز بحال نہیں ہوئیں کیونکہ انہیں ایپ کا نیا ورژن درکار ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>یہ OpenVPN پروفائل استعمال نہیں کی جا سکتی: اس میں ایک ایسی سطر ہے جسے یہ ایپ نہیں چلاتی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>اس OpenVPN پروفائل میں درج ایک فائل استعمال نہیں کی جا سکتی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>یہ OpenVPN پروفائل اس کمپیوٹر کی ایک فائل کا حوالہ دیتی ہے، جو اب کنیکٹ کرتے وقت پڑھی نہیں جاتی۔ پروفائل دوبارہ امپورٹ کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>کنفیگریشن کو ایسی ترتیب چاہیے جو یہ پروگرام معاون نہیں کرتا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>لنک کو اپنی اسکیم سے چھوٹے حروف میں شروع ہونا چاہیے، جیسے vless://، اس سے پہلے کچھ نہ ہو</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>سرور کا پتہ نہ IP پتہ ہے نہ ہوسٹ نیم: سرور کو دوبارہ امپورٹ کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>یہ XRay ترتیبات کی فائل ہے، کنکشن کنفیگریشن نہیں۔ اسے XRay کنفیگریشنز کے صفحے پر &apos;ترتیبات امپورٹ کریں&apos; سے امپورٹ کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>VPN کنکشن کی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>API سے کنفیگریشن حاصل کرتے وقت خرابی</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>یہ کنفیگریشن پہلے ہی ایپ میں شامل کی جا چکی ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>سرور کے جواب میں خالی کنفیگریشن موصول ہوئی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>API درخواست پر سرور کے جواب کا وقت ختم ہو گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>SSL خرابی پیش آئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>CGW عوامی کلید موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>جواب کا ڈیٹا ڈکرپٹ نہیں ہو سکا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>دستیاب سروسز کی فہرست موجود نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>فی سبسکرپشن اجازت یافتہ کنفیگریشنز کی حد سے تجاوز ہو گیا ہے</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>اس فیچر کو استعمال کرنے کے لیے براہ کرم ایپ اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>آپ کی Corvane Premium سبسکرپشن ختم ہو گئی ہے۔
 تجدید کی ہدایات کے لیے براہ کرم اپنی ای میل دیکھیں۔
 اگر آپ کو ای میل نہیں ملی تو براہ کرم ہماری سپورٹ ٹیم سے رابطہ کریں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>خریداری مکمل نہیں ہو سکی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>کوئی فعال سبسکرپشن نہیں ملی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>کوئی خریدی گئی سبسکرپشن نہیں ملی۔ براہ کرم پہلے سبسکرپشن خریدیں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>یہ ای میل پتہ پہلے ہی ٹرائل فعال کرنے کے لیے استعمال ہو چکا ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>CAPTCHA تصدیق درکار ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA غلط تھا۔ براہ کرم دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA ریفریش ہو گیا۔ براہ کرم دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>بہت زیادہ درخواستیں۔ براہ کرم بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>بحال کرنے کے لیے کوئی خریداری نہیں۔ اگر آپ کی سبسکرپشن فعال ہے تو یقینی بنائیں کہ آپ نے اسی اکاؤنٹ سے سائن ان کیا ہے جس سے خریداری کی گئی تھی۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>آپ کی ادائیگی تصدیق کے لیے زیر التوا ہے۔ براہ کرم ادائیگی مکمل کریں اور پھر اپنی سبسکرپشن بحال کریں۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>یہ بلڈ کسی ہوسٹڈ سروس سے منسلک نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>QFile خرابی: فائل کھولی نہیں جا سکی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>QFile خرابی: فائل پڑھتے وقت خرابی پیش آئی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile خرابی: فائل تک رسائی نہیں ہو سکی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>QFile خرابی: ایک غیر متعین خرابی پیش آئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>QFile خرابی: ایک سنگین خرابی پیش آئی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>QFile خرابی: عمل روک دیا گیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>صارف نے لین دین منسوخ کر دیا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>بلنگ کی خرابی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Google Play کی اندرونی خرابی، براہ کرم بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>بلنگ دستیاب نہیں، براہ کرم بعد میں دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>یہ سبسکرپشن پہلے سے آپ کے پاس ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>مطلوبہ سبسکرپشن خریداری کے لیے دستیاب نہیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>عمل کے دوران نیٹ ورک کی خرابی پیش آئی، براہ کرم انٹرنیٹ کنکشن چیک کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>اندرونی خرابی</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>SFTP سروس</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI بہت چھوٹا ہے</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>ss پلگ ان %1 سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>Shadowsocks پر %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>Shadowsocks پر ٹرانسپورٹ %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>میتھڈ اور پاس ورڈ کے درمیان کولن علامت نہیں ملی</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>پاس ورڈ اور ہوسٹ نیم کے درمیان @ علامت نہیں ملی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>ہوسٹ نیم اور پورٹ کے درمیان کولن علامت نہیں ملی</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورٹ 1 سے 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>لنک میں سرور کا پتہ نہیں ہے</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>لنک میں انکرپشن کا طریقہ یا پاس ورڈ نہیں ہے</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>سائفر %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>غلط ssd لنک: یہ ssd:// سے شروع ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>غلط ssd لنک: base64 پارس نہیں ہو سکا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>غلط ssd لنک: json پارس نہیں ہو سکا</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>غلط ssd لنک: json: فیلڈ %1 موجود ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>غلط ssd لنک: json: فیلڈ %1 کی قسم &apos;string&apos; ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>غلط ssd لنک: json: فیلڈ %1 میں درست پورٹ نمبر ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>غلط ssd لنک: v2ray-core میں rc4-md5 انکرپشن سپورٹ نہیں ہوتی</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>غلط ssd لنک: json: انکرپشن کا طریقہ یا پاس ورڈ موجود نہیں</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>غلط ssd لنک: json: فیلڈ %1 ارے ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>غلط ssd سرور چھوڑا جا رہا ہے: سرور آبجیکٹ ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>غلط ssd سرور چھوڑا جا رہا ہے: لازمی فیلڈ %1 موجود نہیں</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>غلط ssd سرور چھوڑا جا رہا ہے: فیلڈ %1 کی قسم &apos;string&apos; ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>سبسکرپشن کا سرور %1 چھوڑ دیا گیا: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>اس کا پاس ورڈ متن نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>کوئی پتہ یا پورٹ نہیں۔</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>VMess اسٹرنگ &apos;vmess://&apos; سے شروع ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>VMess اسٹرنگ درست base64 اسٹرنگ ہونی چاہیے</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON خالی نہیں ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add موجود نہیں۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id موجود نہیں۔</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>سیکیورٹی %1 سپورٹ نہیں ہوتی</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>vmess:// url غلط ہے</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>غلط streamSettings پروٹوکول: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>انکرپٹڈ Client Hello ‏(ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>لنک میں پاس ورڈ نہیں ہے</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>ٹرانسپورٹ %1 سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>سیکیورٹی %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>خام TCP پر بھیس بدلنے والا ہیڈر (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لنک میں REALITY عوامی کلید (pbk) نہیں ہے</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>محفوظ کلید: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>سرور اب جو کلید دکھا رہا ہے: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>ڈیٹا خالی ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>ڈیٹا بہت گہرائی تک تہہ در تہہ ہے یا بہت بڑا ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>ڈیٹا مکمل ہونے سے پہلے ختم ہو جاتا ہے</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>مقام %1 کے قریب غیر متوقع متن</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>%1 سے پہلے دوبارہ انسٹال کریں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>%1 سے کلائنٹس مسترد کیے جائیں گے۔</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 اپنے کنٹینر میں شروع نہیں ہوا۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>اس کی آخری لاگ لائنیں:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>QR کوڈ</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>پریمیم میں دستیاب</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>سرور کا نام</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>اجازت یافتہ DNS سرورز کی محفوظ فہرست پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>محفوظ کیا گیا DNS سرور پڑھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>محفوظ کیا گیا روٹنگ موڈ پڑھا نہیں جا سکا؛ موڈ منتخب ہونے تک تمام ٹریفک VPN سے گزرتا ہے۔</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>پڑھی گئی خبروں کی محفوظ فہرست پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>محفوظ XRay کنفیگریشنز پڑھی نہیں جا سکیں۔</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>سائٹس کی ایک محفوظ فہرست پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>ایپس کی ایک محفوظ فہرست پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>محفوظ پسندیدہ لوکیشنز پڑھی نہیں جا سکیں۔</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>فولڈر %1 میں لکھا نہیں جا سکتا (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>فائل میں لکھا نہیں جا سکتا (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>ڈسک بھر چکی ہے</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>ترتیبات کی فائل پوری نہیں پڑھی جا سکی۔</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 اس کی اصل حالت کی کاپی %2 پر رکھی گئی ہے؛ پروگرام جتنا پڑھ سکا اسی کے ساتھ چل رہا ہے۔</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>کچھ ترتیبات پڑھی نہیں جا سکیں۔</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>فائل لکھی نہیں جا سکی (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 اس کی کاپی نہیں رکھی جا سکی؛ پروگرام جو پڑھ سکا اس کے ساتھ آگے چلتا ہے، اور جو نہیں پڑھ سکا اس میں کچھ نہیں بدلتا۔</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>ترتیبات کی تبدیلیاں %1 میں محفوظ نہیں ہو سکتیں: %2۔ پروگرام بند ہونے پر یہ ضائع ہو جائیں گی۔</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>یہ ایک سمبولک لنک ہے، اور پروگرام ایسے لنک کے ذریعے نہیں لکھتا</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>فائل پڑھی نہیں جا سکتی (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>سرور</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>محفوظ سرور فہرست پوری نہیں پڑھی جا سکی۔</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>زبان منتخب کریں</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>سرور کا پتہ خالی ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>IPv6 پتے میں &quot;%&quot; کے بعد صرف سادہ انٹرفیس نام یا نمبر ہو سکتا ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>یہ نہ مکمل لکھا ہوا IP پتہ ہے نہ حروف، ہندسوں، ہائفن اور نقطوں سے بنا ہوسٹ نیم</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>سبسکرپشن ختم ہو گئی۔ براہ کرم تجدید کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>سبسکرپشن جلد ختم ہو رہی ہے</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>سرور کی ترتیبات</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>کنکشن بنانے کی کوشش کے دوران سرور تبدیل نہیں ہو سکتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>فعال کنکشن کے دوران سرور تبدیل نہیں کیا جا سکتا</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>پرانی API v1 کنفیگریشنز اب سپورٹ نہیں ہوتیں۔ جاری رکھنے کے لیے یہ سرور ہٹائیں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>اس پرانی کنفیگریشن کو مٹانے کے لیے &quot;ہٹائیں&quot; استعمال کریں۔</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>صارف نام</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>پاس ورڈ چھپائیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>پاس ورڈ دکھائیں</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>IPv4 یا IPv6 پتہ درج کریں، جیسے 1.1.1.1 یا 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>تمام ترتیبات ڈیفالٹ قدروں پر ری سیٹ کر دی گئی ہیں</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>فائل %1 محفوظ نہیں ہو سکی: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>فلٹرز</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>ترتیب</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>خطے کے لحاظ سے</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>حروف تہجی کے لحاظ سے</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>%1 کی سبسکرپشن ختم ہو گئی ہے</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>VPN کا استعمال جاری رکھنے کے لیے تجدید کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>سبسکرپشن کی تجدید کریں</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>سپورٹ</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>یہ ای میل پتہ پہلے ہی ٹرائل فعال کرنے کے لیے استعمال ہو چکا ہے۔ سروس پسند آئی؟ پریمیم پر اپ گریڈ کریں</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>API کنفیگریشن ہٹا دی گئی</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>سرور &apos;%1&apos; ہٹا دیا گیا</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 کامیابی سے انسٹال ہو گیا۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>API کنفیگریشن دوبارہ لوڈ ہو گئی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>کنکشن کا ملک کامیابی سے %1 میں تبدیل کر دیا گیا</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>جاری رکھنے کے لیے تصویر میں دکھائے گئے ہندسے درج کریں</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>ڈس کنیکٹ کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>ویب سائٹ دیکھیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>باہر نکلیں</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>جاری رکھ کر آپ &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;استعمال کی شرائط&lt;/a&gt; اور &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;رازداری کی پالیسی&lt;/a&gt; سے اتفاق کرتے ہیں</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>درست قدر درج کریں</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>فیلڈ خالی نہیں ہو سکتی</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>دکھائیں</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>سپورٹ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>اگر اپ ڈیٹ انسٹال نہیں ہو رہی تو ہمیں پیغام بھیجیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>ہم چیٹ میں جواب دیں گے</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>سپورٹ ای میل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>اپ ڈیٹ دستی طور پر ڈاؤن لوڈ کریں</translation>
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
        <translation>نامعلوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>ڈس کنیکٹ ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>تیاری ہو رہی ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>کنیکٹ ہے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>ڈس کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>دوبارہ کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔ آپ کو کنکشن دوبارہ شیئر کرنا ہوگا۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>سرور کنفیگریشن اپ ڈیٹ کی جائے گی۔ جن صارفین کے ساتھ آپ نے کنکشن شیئر کیا ہے، وہ اب اس سے کنیکٹ نہیں ہو سکیں گے۔ آپ کو کنکشن دوبارہ شیئر کرنا ہوگا۔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>سرور کنفیگریشن اپ ڈیٹ کی جائے گی۔ اگر سرور پر XRay پرانا ہے تو کنٹینر موجودہ ورژن کے ساتھ دوبارہ بنایا جائے گا؛ پہلے سے شیئر کیے گئے کنکشنز کام کرتے رہیں گے۔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>سرور میں ابھی کوئی تبدیلی نہیں ہوگی۔ نئی ترتیبات اگلی بار کنیکٹ کرنے پر لاگو ہوں گی۔</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: درست IP پتہ یا ڈومین نام درج کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>ہوسٹ: درست IP پتہ یا ڈومین نام درج کریں</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: maxConcurrency یا maxConnections میں سے صرف ایک سیٹ کریں، دونوں نہیں</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>غلط JSON فارمیٹ</translation>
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
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>خالی</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>ترتیبات محفوظ کریں؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>فعال کنکشن کے دوران ترتیبات تبدیل نہیں کی جا سکتیں</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>لنک %1 استعمال کرتا ہے، جو یہ پروگرام معاون نہیں کرتا۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>لنک کی ترتیب &quot;%1&quot; چھوڑ دی گئی۔</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>لنک کے IPv6 پتے میں بند کرنے والی بریکٹ نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>لنک کے پتے کے بعد پورٹ کے سوا کچھ اور ہے۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>لنک کا پورٹ نمبر نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورٹ 1 سے 65535 کے درمیان ہونا چاہیے</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>VLESS لنک vless:// سے شروع ہونا چاہیے</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>لنک کی XHTTP ترتیبات (extra) JSON آبجیکٹ نہیں ہیں۔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>XHTTP ترتیب &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>لنک کی XHTTP ترتیب &quot;%1&quot; کی قدر غلط قسم کی ہے۔</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>ہوسٹ خالی ہے</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>لنک درست طور پر بنا ہوا پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>پورٹ موجود نہیں</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>خام TCP پر بھیس بدلنے والا ہیڈر (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>ٹرانسپورٹ %1 سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>سیکیورٹی %1 سپورٹ نہیں ہوتی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لنک میں REALITY عوامی کلید (pbk) نہیں ہے</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid موجود نہیں</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>پتہ پورٹ کے بغیر درج کریں: پورٹ کے لیے الگ فیلڈ ہے</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4 پتہ 0 سے 255 تک کے چار نمبروں پر مشتمل ہوتا ہے، شروع میں صفر کے بغیر</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>دوسری ڈیوائسز loopback، غیر متعین، link-local یا multicast پتے تک نہیں پہنچ سکتیں</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>انٹرفیس نام کے بغیر IPv6 پتہ درج کریں</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>یہ درست IPv6 پتہ نہیں ہے</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>پورٹ 1 اور 65535 کے درمیان ہونا چاہیے اور شروع میں صفر کے بغیر لکھا جانا چاہیے</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU کو 576 اور 65535 کے درمیان ہونا چاہیے</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU کو 576 اور 65535 کے درمیان ہونا چاہیے اور شروع میں صفر کے بغیر لکھا جانا چاہیے</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>ہوسٹ نیم درج کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>ہوسٹ نیم میں خالی جگہ نہیں ہو سکتی</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>ہوسٹ نیم زیادہ سے زیادہ 253 حروف کا ہو سکتا ہے</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>اس نام کو ASCII ہوسٹ نیم میں تبدیل نہیں کیا جا سکتا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>ہوسٹ نیم کا ہر حصہ 1 سے 63 حروف، ہندسوں یا ہائفن پر مشتمل ہوتا ہے، اور ہائفن سے شروع یا ختم نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>vpn.example.com جیسا مکمل ہوسٹ نیم درج کریں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>سرٹیفکیٹ کے لیے ہوسٹ نیم درکار ہے، IP پتہ نہیں</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>ہوسٹ نیم یا IP پتہ درج کریں</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>سبسکرپشن کا یہ فارمیٹ اب سپورٹ نہیں ہوتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>Corvane سبسکرپشن کی یہ پرانی قسم ایپ کے اس ورژن میں کنیکٹ ہونے کے لیے اب استعمال نہیں ہو سکتی۔
جاری رکھنے کے لیے سرور کو ایپ سے ہٹائیں۔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>فعال کنکشن کے دوران سرور ہٹایا نہیں جا سکتا</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>پروفائل میں درج فائل %1 پڑھی نہیں جا سکتی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>پروفائل میں درج فائلیں پڑھی نہیں جا سکتیں: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>پروفائل میں فائل %1 کا راستہ نسبتی ہے: پروفائل کو اس کے اپنے فولڈر سے کھولیں</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>پروفائل میں درج فائل %1 پروفائل کے فولڈر سے باہر ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>پروفائل میں دی گئی فائل %1 تک علامتی لنک %2 کے ذریعے پہنچا جاتا ہے، جسے کسی دوسرے اکاؤنٹ نے بنایا یا بدلا ہو سکتا ہے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>پروفائل میں درج فائل %1 تک ایک سمبولک لنک کے ذریعے پہنچا جاتا ہے</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>پروفائل میں دی گئی فائل %1 کسی دوسرے اکاؤنٹ کی ہے</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>پروفائل میں دی گئی فائل %1 عام فائل نہیں ہے</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>پروفائل میں درج فائل %1 کلید یا اسناد کی فائل نہیں ہے</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>پروفائل &lt;connection&gt; بلاک کے اندر پراکسی اسناد کی فائل %1 دیتی ہے، جہاں OpenVPN انہیں براہِ راست (inline) شامل نہیں کر سکتا</translation>
    </message>
</context>
</TS>
