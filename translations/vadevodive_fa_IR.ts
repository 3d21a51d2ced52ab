<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>آدرس وارد‌شده یک آدرس IP معتبر به نظر نمی‌رسد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>سرور DNS جدید اضافه شد: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>این سرور DNS از قبل وجود دارد: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>سرور DNS حذف شد: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>باز کردن فایل ممکن نیست: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>تجزیهٔ داده‌های JSON فایل ناموفق بود: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>داده‌های JSON در این فایل آرایه نیستند: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>وارد کردن انجام شد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>خروجی گرفتن انجام شد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ذخیرهٔ فایل ممکن نیست: %1</translation>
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
        <translation>غیرفعال</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 از %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;در منطقهٔ شما در دسترس نیست. اگر VPN روشن است، آن را خاموش کنید، به صفحهٔ قبل برگردید و دوباره تلاش کنید.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>برنامه اضافه شد: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>این برنامه قبلاً اضافه شده است</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>برنامه‌های انتخاب‌شده اضافه شدند</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>برنامه حذف شد: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>برای ادامه، ارقام داخل تصویر را وارد کنید</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>ارقام داخل تصویر</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>اتصال زنجیره‌ای</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>نقطهٔ اتصال و پورت زنجیره‌ای، آدرس و پورت سرور ورودی هستند که ترافیک را به این سرور هدایت می‌کند. پیکربندی‌های جدید کلاینت‌ها به جای آدرس و پورت این سرور به آن‌ها وصل می‌شوند. پیکربندی‌های موجود تغییر نمی‌کنند</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>نقطهٔ اتصال زنجیره‌ای</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>به صورت %1 ذخیره می‌شود</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>پورت اتصال زنجیره‌ای</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>هنگام آماده‌سازی پیکربندی نمی‌توان اتصال را قطع کرد</translation>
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
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>در حال آماده‌سازی...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>در حال اتصال مجدد...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>&amp;برش</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;کپی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;جای‌گذاری</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>انتخاب &amp;همه</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>چیزی برای «%1» پیدا نشد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>چیزی پیدا نشد. املا را بررسی کنید یا عبارت جست‌وجو را تغییر دهید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>هنوز موقعیتی در دسترس نیست</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>نمایش همه</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>آسیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>قارهٔ آمریکا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>اقیانوسیه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>ویژه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>سایر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>شمال اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>غرب اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>اروپای مرکزی و شرقی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>جنوب اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>غرب آسیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>آسیای مرکزی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>جنوب آسیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>شرق آسیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>جنوب شرق آسیا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>آمریکای شمالی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>آمریکای مرکزی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>کارائیب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>آمریکای جنوبی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>شمال آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>غرب آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>آفریقای مرکزی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>شرق آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>جنوب آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>استرالیا و نیوزیلند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>ملانزی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>میکرونزی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>پلی‌نزی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>کشورهای نوردیک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>کشورهای بالتیک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>بریتانیا و ایرلند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>جنوب غرب اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>جنوب شرق اروپا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>قفقاز و ترکیه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>شبه‌جزیرهٔ عربستان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>شام و میان‌رودان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>آنتیل بزرگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>آنتیل کوچک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>باهاما و جنوب کارائیب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>منطقهٔ ساحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>خلیج گینه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>غرب آفریقا (کرانهٔ اطلس)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>شرق آفریقا (سرزمین اصلی)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>جنوب شرق آفریقا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>جزایر اقیانوس هند</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>فهرست‌های مجاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>ایجادشده</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>برای شبکه‌های دارای فهرست مجاز</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>کشور یا منطقه</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>مرتب‌سازی</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>یک عدد یا بازه‌ای مانند 100-200 وارد کنید</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>آیا این سرور شماست؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>سرور خود را با یک کلید %1 معرفی می‌کند، با اثر انگشت
%2
آن را با اثر انگشتی که سرور نشان می‌دهد مقایسه کنید. فقط در صورت یکسان بودن ادامه دهید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>سرور خود را با کلید %1 خودش معرفی می‌کند، با اثر انگشت
%2
آن را با اثر انگشتی که سرور نشان می‌دهد (ssh-keygen -l -f %3) مقایسه کنید. فقط در صورت یکسان بودن ادامه دهید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>اعتماد و ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>رشتهٔ پیکربندی تنظیمات mKCP ‏%1 را در بر ندارد: هر کس آن را وارد کند، مقادیر پیش‌فرض موتور را برای آن‌ها به کار می‌برد.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>حذف از علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>افزودن به علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>هنگام تلاش برای برقراری اتصال نمی‌توان پروتکل را تغییر داد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان پروتکل را تغییر داد</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>نمایش سرورها</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 قدیمی است و دیگر پشتیبانی نمی‌شود. برای ادامهٔ استفاده باید کانتینر CorvaneWG 3.1 را از نو نصب کنید.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>سرورها</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>پروتکل VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>یک پروتکل نصب‌شده را انتخاب کنید یا پروتکل جدیدی اضافه کنید</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>تونل تفکیکی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>به شما امکان می‌دهد به برخی سایت‌ها یا برنامه‌ها از طریق VPN و به بقیه مستقیماً وصل شوید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>تونل تفکیکی روی سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>فعال
برای این سرور نمی‌توان آن را غیرفعال کرد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>تونل تفکیکی بر اساس سایت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>متن پیش از طرح پیوند %1 فاصله دارد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>طرح پیوند باید به‌صورت %1 و با حروف کوچک نوشته شود.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>تنظیم %1 فایل پشتیبانی نمی‌شود و کنار گذاشته شد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>این فایل %1 بخش [Peer] دارد، اما برنامه برای هر اتصال فقط یک همتا نگه می‌دارد. هر همتا را به‌صورت اتصالی جداگانه وارد کنید.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>خط %1 (Endpoint) یک میزبان با پورت اختیاری نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>فایل Endpoint ندارد.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>یکی از موارد PrivateKey، Address یا PublicKey در فایل وجود ندارد.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>مقدار متن نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>مقدار یک کلید 32 بایتی در base64 استاندارد نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>مقدار فهرستی از آدرس‌ها با پیشوند اختیاری نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>مقدار نه نام میزبان است و نه آدرس.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>مقدار شماره پورتی از 1 تا 65535 نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>مقدار عددی از 576 تا 65535 نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>مقدار عدد یا بازه‌ای از 0 تا 65535 نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>مقدار فهرست نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>مقدار %1 بازه دارد، بیش از %2 بازه‌ای که یک اتصال می‌تواند داشته باشد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>مقدار مدخلی دارد که متن نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>مقدار مدخلی دارد که بازهٔ آدرس نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>مقدار به شکل پارامتر خود نیست.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>مقدار وجود ندارد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>مقدار معتبر نیست.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>این خط یک نویسهٔ کنترلی، نشانهٔ ترتیب بایت یا نویسه‌ای بیرون از ASCII دارد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>این خط از 253 بایتی که OpenVPN به‌عنوان یک خط می‌خواند بلندتر است.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN ممکن است این خط را طور دیگری بخواند: نقل‌قول‌ها، بک‌اسلش‌ها و برچسب‌های آن را بررسی کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>این خط بلوکی را باز می‌کند که اینجا مجاز نیست.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>یک بلوک پایان نمی‌یابد، یا درون بلوک دیگری پایان می‌یابد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>محتوای %1 آن کلید، گواهی یا اطلاعات ورودی که باید باشد نیست.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>دستور %1 تعداد آرگومانی دارد که OpenVPN نمی‌پذیرد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>دستور %1 انتقالی را نام می‌برد که مال کلاینت نیست.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>دستور %1 مقداری دارد که برنامه پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>دستور %1 به یک فایل اشاره می‌کند: نمایه را دوباره وارد کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>فایلی که دستور %1 به آن اشاره می‌کند قابل خواندن نیست.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>خط %1 نمایهٔ OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>اتصال این سند Xray را رد می‌کند: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>%1 سند هنگام اتصال کنار گذاشته می‌شود.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>خروجی %1 سند ترافیک را حمل می‌کند و اتصال از پروتکل یا انتقال آن پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>خروجی %1 سند هنگام اتصال کنار گذاشته می‌شود.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>نمایه به جای TLS از کلید ایستا (secret) استفاده می‌کند که این برنامه از آن پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>نمایه هیچ روشی برای احراز هویت کلاینت مشخص نکرده است: از cert و key، pkcs12 یا auth-user-pass استفاده کنید.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>آدرس سرور در %1 رد شد: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>سرور %1 اشتراک وارد نشد: فقط نخستین سرور آن وارد می‌شود.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (خط %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>%1 اتصال: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>خط %1: WireGuard بخشی به نام [%2] نمی‌شناسد.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>خط %1 (%2) پیش از هر بخشی آمده است.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>خط %1 (%2) باید در بخش [%3] باشد، نه در [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>فایل بخش [Peer] ندارد: هیچ سروری برای اتصال مشخص نکرده است.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>خط %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>دامنهٔ جست‌وجوی DNS ‏%1 پشتیبانی نمی‌شود و کنار گذاشته شد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>فقط دو سرور DNS پشتیبانی می‌شود: %1 کنار گذاشته شد.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>میزبان لینک</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>این پیکربندی شامل تنظیمات OpenVPN است. پیکربندی‌های OpenVPN ممکن است اسکریپت‌های مخرب داشته باشند؛ پس فقط اگر به ارائه‌دهندهٔ آن کاملاً اعتماد دارید، آن را اضافه کنید. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;در پیکربندی واردشده، خطوطی یافت شد که ممکن است خطرناک باشند:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>کلید خصوصی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>نام کاربری و رمز عبور</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>نام کاربری و رمز عبور پروکسی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>کلید TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>فهرست گواهی‌های باطل‌شده، که در هر اتصال دوباره خوانده می‌شود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>گواهی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;نمایه فایل‌های زیر از این رایانه را در پیکربندی می‌خواند:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;این خطوط نمایه هنگام اتصال کنار گذاشته می‌شوند: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>تنظیمات قبلی روی سرور بازیابی شد؛ تنظیمات ذخیره‌شده تغییری نکرد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>تنظیمات قبلی روی سرور بازیابی نشد (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>نشانی IP سرور بیش از یک جداکننده پورت «:» دارد. نشانی IPv6 همراه با پورت را به شکل [نشانی]:پورت بنویسید</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>نشانی IP سرور درون کروشه باید نشانی IPv6 باشد، به شکل [نشانی] یا [نشانی]:پورت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>نشانی IP سرور نه آدرس IP کامل نوشته‌شده است و نه نام میزبانی از حروف، ارقام، خط تیره و نقطه</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 روی سرور پیدا شد اما افزوده نشد: %2 آن را در صفحهٔ سرور حذف کنید یا دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 با موفقیت نصب شد. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 از قبل روی سرور نصب است. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
کانتینرهایی که از قبل روی سرور نصب بودند اضافه شدند</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
کانتینرهای نصب‌شده روی سرور پیدا شدند. همهٔ کانتینرهای نصب‌شده به برنامه اضافه شدند</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>سرور با موفقیت اضافه شد</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>سرور «%1» راه‌اندازی مجدد شد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>بسته‌های سرور «%1» به‌روزرسانی شدند</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>همهٔ کانتینرهای سرور «%1» حذف شدند</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>سرور «%1» حذف شد</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>کلید ذخیره‌شدهٔ «%1» فراموش شد. کلیدی که سرور در اتصال بعدی نشان دهد ذخیره می‌شود.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>تنظیمات با موفقیت به‌روزرسانی شد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>نمایهٔ ذخیره‌شدهٔ %1 پاک شد</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 از سرور «%2» حذف شد</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>تجزیهٔ داده‌های JSON ناموفق بود: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>داده‌های JSON آرایه نیستند</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>سایت‌های IPv6 فقط از تونل‌های مبتنی بر WireGuard عبور داده می‌شوند: تونل‌های OpenVPN و Xray ترافیک IPv6 را مسدود می‌کنند، بنابراین این سایت‌ها از طریق آن‌ها در دسترس نیستند.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>سایت جدید اضافه شد: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>سایت حذف شد: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>فهرست سایت‌ها پاک شد!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>باز کردن فایل ممکن نیست: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>وارد کردن انجام شد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>خروجی گرفتن انجام شد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ذخیرهٔ فایل ممکن نیست: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>در Premium موجود است</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>به دلیل خطای داخلی، پروکسی اجرا نشد. برنامه را دوباره اجرا کنید</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>پروکسی محلی اجرا نشد. بررسی کنید که پورت آزاد باشد</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>پروکسی محلی متوقف شد، چون VPN روشن شد</translation>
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
        <translation>حداقل</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>حداکثر</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>اعلان VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>شبکهٔ ناامن شناسایی شد: </translation>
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
        <translation>VPN متصل شد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>اتصال VPN قطع شد</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>دستور %1، خط %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>در حال حذف سرویس‌ها از %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>معمولاً بیش از 5 دقیقه طول نمی‌کشد</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>نقطهٔ اتصال دروازه</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>مخازن پروکسی دروازه</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>کلید عمومی دروازه</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>تنظیمات ذخیره شد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>محیط دروازهٔ توسعه</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>هنگام تلاش برای برقراری اتصال نمی‌توان پروتکل را تغییر داد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان پروتکل را تغییر داد</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>ثبت لاگ فعال شد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>دروازهٔ توسعه فعال شد</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>تونل تفکیکی فعال شد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>تونل تفکیکی غیرفعال شد</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - تعداد بسته‌های زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - حداقل اندازهٔ بستهٔ زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - حداکثر اندازهٔ بستهٔ زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - نخستین بستهٔ زائد ویژه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - دومین بستهٔ زائد ویژه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - سومین بستهٔ زائد ویژه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - چهارمین بستهٔ زائد ویژه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - پنجمین بستهٔ زائد ویژه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - لایه‌گذاری اضافی محتوا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - تعویض کلید پس از مدت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - مهلت تعویض کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - رد پس از مدت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - مهلت زنده نگه‌داشتن اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - حداکثر تلاش‌های دست‌دهی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - اندازهٔ دادهٔ زائد بستهٔ آغاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - اندازهٔ دادهٔ زائد بستهٔ پاسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - اندازهٔ دادهٔ زائد بستهٔ پاسخ Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - اندازهٔ دادهٔ زائد بستهٔ انتقال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - سرآیند جادویی بستهٔ آغاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - سرآیند جادویی بستهٔ پاسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - سرآیند جادویی بستهٔ Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - سرآیند جادویی بستهٔ انتقال</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>تنظیمات CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU باید بین 576 و 65535 باشد</translation>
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
        <translation>تنظیمات سرور</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - تعداد بسته‌های زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - حداقل اندازهٔ بستهٔ زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - حداکثر اندازهٔ بستهٔ زائد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - اندازهٔ دادهٔ زائد بستهٔ آغاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - اندازهٔ دادهٔ زائد بستهٔ پاسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - اندازهٔ دادهٔ زائد بستهٔ پاسخ Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - اندازهٔ دادهٔ زائد بستهٔ انتقال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - سرآیند جادویی بستهٔ آغاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - سرآیند جادویی بستهٔ پاسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - سرآیند جادویی بستهٔ Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - سرآیند جادویی بستهٔ انتقال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - دادهٔ زائد ویژهٔ 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - دادهٔ زائد ویژهٔ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - دادهٔ زائد ویژهٔ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - دادهٔ زائد ویژهٔ 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - دادهٔ زائد ویژهٔ 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - لایه‌گذاری اضافی محتوا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - تعویض کلید پس از مدت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - مهلت تعویض کلید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - رد پس از مدت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - مهلت زنده نگه‌داشتن اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - حداکثر تلاش‌های دست‌دهی</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>مقادیر فیلدهای H1-H4 باید یکتا باشند</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>مقدار فیلد S1 + اندازهٔ پیام آغاز (148) نباید با S2 + اندازهٔ پیام پاسخ (92) + S3 + اندازهٔ پاسخ Cookie (64) + S4 + اندازهٔ بستهٔ انتقال (32) برابر باشد</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>تنظیمات CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>زیرشبکهٔ آدرس‌های VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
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
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>تنظیمات OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>زیرشبکهٔ آدرس‌های VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>پروتکل شبکه</translation>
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
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>مذاکرهٔ خودکار رمزنگاری</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>الگوریتم درهم‌سازی</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>الگوریتم رمزنگاری</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>احراز هویت TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>مسدود کردن درخواست‌های DNS خارج از VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>دستورهای اضافی پیکربندی کلاینت</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>دستورها:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>دستورهای اضافی پیکربندی سرور</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>%1 از سرور حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>کانتینر فعال را نمی‌توان حذف کرد</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>تنظیمات %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>نمایش گزینه‌های اتصال</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>گزینه‌های اتصال %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>تنظیمات WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU باید بین 576 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>تنظیمات سرور</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>تنظیمات WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>زیرشبکهٔ آدرس‌های VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>جریان (Flow)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>خالی</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>برای برنامه‌هایی که به QUIC نیاز دارند. ممکن است مرورگرها صفحات را بارگیری نکنند.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision فقط با انتقال RAW (TCP) و امنیت TLS یا Reality در دسترس است.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>هیچ</translation>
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
        <translation>REALITY با انتقال mKCP پشتیبانی نمی‌شود. از «هیچ» یا TLS استفاده کنید.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>اثر انگشت</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>نام سرور (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>یک آدرس IP یا نام دامنهٔ معتبر وارد کنید</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>XRay با کلیدهای جدید از نو ساخته شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>تنظیمات XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>اطلاعات بیشتر دربارهٔ تنظیمات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>جریان (Flow)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>بازنشانی تنظیمات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>تنظیمات بازنشانی شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>همهٔ تنظیمات XRay به مقادیر پیش‌فرض برمی‌گردند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>تنظیمات به پیش‌فرض بازنشانی شد. برای اعمال آن‌ها روی سرور، «ذخیره» را بزنید.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>ذخیرهٔ پیکربندی XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>فایل‌های JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>پیکربندی ذخیره شد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>باز کردن پیکربندی XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>پیکربندی با موفقیت وارد شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>وارد کردن پیکربندی ناموفق بود</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>پیکربندی‌های XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>ساخت پیکربندی بر اساس تنظیمات فعلی</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>خروجی گرفتن از تنظیمات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>وارد کردن تنظیمات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>در قالب JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>پیکربندی‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>هنوز پیکربندی ذخیره‌شده‌ای وجود ندارد.
یکی از روی تنظیمات فعلی بسازید.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>اعمال پیکربندی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>خروجی گرفتن از پیکربندی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>حذف پیکربندی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>پیکربندی حذف شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>این کار قابل بازگشت نیست.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>انتقال</translation>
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
        <translation>کاربران حرفه‌ای</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>تنظیمات mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>فاصلهٔ زمانی ارسال (میلی‌ثانیه). بازهٔ مجاز: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ظرفیت آپلود (مگابایت/ثانیه). حداکثر: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ظرفیت دانلود (مگابایت/ثانیه). حداکثر: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>حداکثر اندازهٔ بسته به بایت. بازه: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>ضریب پنجرهٔ ازدحام. حداقل: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>پنجرهٔ ارسال به بایت. نباید کمتر از MTU باشد. برای اینکه Xray تعیین کند، خالی بگذارید.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>حالت</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>نمایهٔ HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>یک آدرس IP یا نام دامنهٔ معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>مسیر</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>غیرفعال کردن سرآیند gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>غیرفعال کردن سرآیند SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>نشست و ترتیب</translation>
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
        <translation>محل قرارگیری داده‌های آپلودی در درخواست</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>شکل‌دهی ترافیک</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>اندازهٔ قطعه‌های آپلود به بایت. حداکثر: 2147483647. مقدار 0 = خاموش.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>حداکثر POSTهای بافرشده. بازه: 0–2147483647.</translation>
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
        <translation>لایه‌گذاری و چندگانه‌سازی</translation>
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
        <translation>روشن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>خاموش</translation>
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
        <translation>بازه</translation>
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
        <translation>پیش‌فرض</translation>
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
        <translation>XMux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set either maxConcurrency or maxConnections, not both</source>
        <translation>فقط یکی از maxConcurrency یا maxConnections را تنظیم کنید، نه هر دو</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>دورهٔ keep-alive در HTTP. عدد صحیح؛ می‌تواند منفی باشد.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>یک سرویس DNS روی سرور شما نصب است و فقط از طریق VPN در دسترس است.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>آدرس DNS همان آدرس سرور شماست. می‌توانید DNS را در تنظیمات، در زبانهٔ اتصال‌ها پیکربندی کنید.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 از سرور حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>نمی‌توان CorvaneDNS را از سرور در حال کار حذف کرد</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>تنظیمات قفل است: مهلت اتصال تمام شد (کد خطا %1). برای تلاش دوباره، صفحه را دوباره باز کنید.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>برچسب پروکسی باید دقیقاً 32 نویسهٔ شانزده‌شانزدهی (0-9، A-F) باشد، یا خالی بماند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>یک نام دامنهٔ معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>یک آدرس IPv4 معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>IP داخلی NAT: یک آدرس IPv4 معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>لینک اتصال Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>دربارهٔ این تنظیمات بیشتر بخوانید</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>استفاده از لینک اتصال Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>کپی</translation>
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
        <translation>کپی شد</translation>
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
        <translation>یا مشخصات پروکسی را دستی وارد کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>کلید مخفی</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>روش انجام</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>%1 از سرور حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>پروکسی متوقف می‌شود و همهٔ کاربران دسترسی خود را از دست می‌دهند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>دسترسی به سرور ممکن نیست — تنظیمات در دسترس نیست</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>کلید مخفی پایه</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>ساخته نشده</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>ساخت کلید مخفی جدید</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>کلید مخفی جدید ساخته شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>همهٔ لینک‌های اتصال فعلی از کار می‌افتند. کاربران به لینک‌های جدید نیاز خواهند داشت.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>ساخت</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>میزبان عمومی / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>برای استفادهٔ خودکار از IP سرور، خالی بگذارید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>به صورت %1 ذخیره می‌شود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ این مقدار جایگزین IP سرور در لینک‌های اتصال می‌شود. مطمئن شوید این میزبان/دامنه به سرور شما اشاره می‌کند.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>پورت سرور</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS ممکن است روی پورت‌هایی غیر از 443 کار نکند</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>کانال تبلیغی را با %1 انتخاب کنید؛ برچسب همان 32 نویسهٔ شانزده‌شانزدهی پیام ربات است، یا خالی بگذارید.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>برچسب کانال تبلیغی (اختیاری)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 نویسهٔ شانزده‌شانزدهی از %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>برچسب پروکسی باید دقیقاً 32 نویسهٔ شانزده‌شانزدهی (0-9، A-F) باشد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>برچسب پروکسی باید دقیقاً 32 نویسهٔ شانزده‌شانزدهی (0-9، A-F) باشد. اگر استفاده نمی‌کنید، خالی بگذارید.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>دریافت برچسب از</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>حالت انتقال</translation>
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
        <translation>MTProto استاندارد</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>دامنهٔ FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>دامنه درون کلید مخفی کلاینت FakeTLS کدگذاری می‌شود (ee + base_secret + hex(domain)). دامنه باید از HTTPS / TLS 1.3 پشتیبانی کند.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ تغییر دامنه همهٔ لینک‌های اتصال FakeTLS صادرشدهٔ قبلی را باطل می‌کند.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>کلیدهای مخفی اضافی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>کلیدهای مخفی اضافی بیفزایید تا مهاجرت تدریجی بدون قطع اتصال کاربران فعلی ممکن شود.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>لینک وب</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>لینک برنامه</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>افزودن کلید مخفی اضافی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>حالت پردازه‌های کاری</translation>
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
        <translation>در حالت FakeTLS تعداد پردازه‌های کاری خودکار روی 0 تنظیم می‌شود.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>تعداد پردازه‌های کاری</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>IP داخلی</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>عیب‌یابی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>تازه‌سازی عیب‌یابی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>دسترسی‌پذیری پورت عمومی</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>دسترسی‌پذیری سرورهای Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>کلاینت‌های متصل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>آخرین تازه‌سازی پیکربندی</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>نقطهٔ آمار</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>در حال تازه‌سازی…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>برای تازه‌سازی عیب‌یابی ↻ را بزنید</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>اگر تنظیمات را تغییر دهید، لینک اتصال پروکسی عوض می‌شود و لینک قبلی دیگر کار نمی‌کند.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>تنظیمات MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>اتصال اینترنت برقرار نیست. برای تغییر تنظیمات MTProxy به اینترنت وصل شوید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy اجرا شد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy متوقف شد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>ابتدا MTProxy را راه‌اندازی کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>لینک اتصال MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>حذف MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>فعال کردن MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>برای ویرایش تنظیمات، MTProxy را فعال کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>کلید مخفی جدید ذخیره شد. هنگام اجرای MTProxy اعمال می‌شود.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>سرور پشت NAT / پل Docker است</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>اگر سرور شما مستقیماً از اینترنت در دسترس نیست (مثلاً Docker یا شبکهٔ خصوصی) فعال کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>IP خارجی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>IP خارجی NAT: یک آدرس IPv4 معتبر وارد کنید</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>برای اتصال پوشهٔ SFTP راه دور به‌عنوان درایو محلی، این مراحل را انجام دهید: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. آخرین نسخهٔ WinFsp را نصب کنید.&lt;br&gt;2. آخرین نسخهٔ SSHFS-Win را نصب کنید.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. آخرین نسخهٔ macFUSE را نصب کنید.&lt;br&gt;2. آخرین نسخهٔ SSHFS را نصب کنید.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>پوشه متصل نشد: به کلید سرور اعتماد نشد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>تنظیمات با موفقیت به‌روزرسانی شد</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>تنظیمات SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>اتصال پوشه به دستگاه</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>راهنمای کامل</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>پورت باید بین 1 تا 65535 باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>رمز عبور نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>نام کاربری نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>تنظیمات با موفقیت به‌روزرسانی شد</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>تنظیمات SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>تغییر تنظیمات اتصال</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>رمز عبور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>رمز عبور</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>تنظیمات قفل است: مهلت اتصال تمام شد (کد خطا %1). برای تلاش دوباره، صفحه را دوباره باز کنید.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>اتصال اینترنت برقرار نیست. برای تغییر تنظیمات TProxy به اینترنت وصل شوید.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>یک ایمیل معتبر برای گواهی TLS وارد کنید</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy اجرا شد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy متوقف شد</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>تنظیمات TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>دربارهٔ پروکسی Telegram WEB بیشتر بخوانید</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>استفاده از لینک پروکسی Telegram WEB</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>ابتدا نام میزبان را تعیین کنید</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>لینک اتصال Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>لینک پروکسی TProxy WEB</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>یا مشخصات پروکسی را دستی وارد کنید.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>کلید مخفی</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>روش انجام</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>به کلاینت Telegram با پشتیبانی از WEB نیاز دارد (نسخهٔ آزمایشی دسکتاپ). لینک‌های کلاسیک MTProxy کار نمی‌کنند.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>حذف TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 از سرور حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>پروکسی متوقف می‌شود و همهٔ کاربران دسترسی خود را از دست می‌دهند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>فعال کردن TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>برای ویرایش تنظیمات، TProxy را فعال کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>دسترسی به سرور ممکن نیست — تنظیمات در دسترس نیست</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>نام میزبان</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>به صورت %1 ذخیره می‌شود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>الزامی. یک رکورد DNS از نوع A را به این سرور اشاره دهید. CDN جلوی آن نگذارید.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ایمیل ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy از آن برای صدور گواهی Let&apos;s Encrypt استفاده می‌کند.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>حالت حامل</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>پردازه‌های کاری MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>تنظیمات Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>اتصال اینترنت برقرار نیست. برای تغییر تنظیمات Telemt به اینترنت وصل شوید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt اجرا شد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt متوقف شد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>ابتدا Telemt را راه‌اندازی کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>لینک اتصال Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>حذف Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>فعال کردن Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>برای ویرایش تنظیمات، Telemt را فعال کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>کلید مخفی جدید ذخیره شد. هنگام اجرای Telemt اعمال می‌شود.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>تعیین دستی IP عمومی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>پروکسی به‌طور پیش‌فرض IP عمومی خود را خودکار تشخیص می‌دهد. برای تعیین دستی آن فعال کنید، مثلاً وقتی سرور پشت NAT / پل Docker است</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>IP عمومی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>IP عمومی: یک آدرس IPv4 معتبر وارد کنید</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>تنظیمات با موفقیت به‌روزرسانی شد</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>تنظیمات وب‌سایت Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>آدرس وب‌سایت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>برای باز کردن این آدرس از &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; استفاده کنید.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>پس از ساخت سایت onion، چند دقیقه طول می‌کشد تا شبکهٔ Tor آن را در دسترس قرار دهد.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>هنگام پیکربندی WordPress، این آدرس onion را به‌عنوان دامنه تنظیم کنید.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>سرورها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>اخبار و اعلان‌ها</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>پشتیبان‌گیری</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>دربارهٔ VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>کنسول توسعه‌دهنده</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>بستن برنامه</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>آخرین نسخهٔ VadevodIVE را دارید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>بررسی به‌روزرسانی ناموفق بود</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>حمایت از Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane برنامه‌ای رایگان و متن‌باز است. اگر آن را دوست دارید، می‌توانید از توسعه‌دهندگان حمایت کنید.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>راه‌های ارتباطی</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>گروه Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>برای گفت‌وگو دربارهٔ قابلیت‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>ربات پشتیبانی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>برای کمک در استفاده از برنامه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>برای نظرات و گزارش اشکال</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>کد منبع را ببینید</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>وب‌سایت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>بازدید از وب‌سایت رسمی</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>کپی نسخه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>در حال بررسی...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>هنگام تلاش برای برقراری اتصال نمی‌توان موقعیت سرور را تغییر داد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان موقعیت سرور را تغییر داد</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>از قبل %1 موقعیت در علاقه‌مندی‌ها دارید. یکی را حذف کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>اطلاعات سرویس</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>اشتراک منقضی شده است</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>اشتراک به‌زودی منقضی می‌شود</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>تمدید اشتراک</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان اتصال دستگاه را لغو کرد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>تا زمانی که پروکسی محلی در حال اجراست نمی‌توان اتصال دستگاه را لغو کرد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال این دستگاه را لغو کنید؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>بارگیری مجدد پیکربندی API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>با این کار، دستگاه از اشتراک شما جدا می‌شود. هر زمان بخواهید می‌توانید آن را با زدن «%1» در تنظیمات اشتراک روی دستگاه دوباره وصل کنید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>دستگاه‌های فعال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>مدیریت دستگاه‌های متصل فعلی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>شناسه را می‌توانید در زبانهٔ پشتیبانی پیدا کنید، یا در نسخه‌های قدیمی‌تر برنامه با زدن «+» و سپس سه نقطهٔ بالای صفحه.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (دستگاه فعلی)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>شناسهٔ پشتیبانی: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>آخرین به‌روزرسانی: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>نحوهٔ اتصال در دستگاه دیگر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>راهنماهای راه‌اندازی در وب‌سایت Corvane</translation>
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
        <translation>روترها</translation>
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
        <translation>ذخیرهٔ پیکربندی VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>فایل‌های پیکربندی (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>فایل پیکربندی ذخیره شد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>پیکربندی باطل شد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>فایل پیکربندی جدید %1 ساخته شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>فایل پیکربندی قبلی شما دیگر کار نمی‌کند و نمی‌توان با آن وصل شد</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>فایل پیکربندی فعلی %1 باطل شود؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>از قبل %1 موقعیت در علاقه‌مندی‌ها دارید. یکی را حذف کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>فایل‌های پیکربندی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>برای راه‌اندازی روتر یا برنامهٔ CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>برای برخی موقعیت‌ها پیکربندی‌های جدید در دسترس است. توصیه می‌کنیم فایل‌ها را به‌روز کنید</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>به‌روزرسانی در دسترس است</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>دانلود فایل پیکربندی</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>گزینه‌های فایل پیکربندی</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>فایل پیکربندی %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>ساخت فایل پیکربندی جدید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>فایلی که قبلاً ساخته شده از کار می‌افتد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>باطل کردن فایل پیکربندی فعلی</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>در حال استفاده توسط سرور دیگر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>در حال اجرا: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>پیکربندی API دوباره بارگیری شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان پیکربندی API را دوباره بارگیری کرد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال این دستگاه را لغو کنید؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>بارگیری مجدد پیکربندی API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>با این کار، دستگاه از اشتراک شما جدا می‌شود. هر زمان بخواهید می‌توانید آن را با زدن «%1» در تنظیمات اشتراک روی دستگاه دوباره وصل کنید.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان اتصال دستگاه را لغو کرد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>تا زمانی که پروکسی محلی در حال اجراست نمی‌توان اتصال دستگاه را لغو کرد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>از برنامه حذف شود؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان سرور را حذف کرد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>تا زمانی که پروکسی محلی در حال اجراست نمی‌توان سرور را حذف کرد</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>اشتراک منقضی شده است</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>اشتراک به‌زودی منقضی می‌شود</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>تمدید اشتراک</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>وضعیت اشتراک</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>معتبر تا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>اتصال‌های فعال</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>پیکربندی‌های برخی کشورها به‌روزرسانی شده‌اند. فایل‌های پیکربندی جدید را دانلود و نصب کنید</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>پروکسی محلی</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>کلید اشتراک</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>برای اتصال در دستگاه‌های دیگر</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>فایل‌های پیکربندی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>مدیریت فایل‌های پیکربندی</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>دستگاه‌های فعال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>مدیریت دستگاه‌های متصل فعلی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>نحوهٔ اتصال در دستگاه دیگر</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>لغو اتصال این دستگاه</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>حذف از برنامه</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>ذخیرهٔ پیکربندی VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>فایل‌های پیکربندی (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>فایل پیکربندی ذخیره شد</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>کلید اتصال %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>کپی کلید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>ذخیرهٔ کلید به‌صورت فایل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>نمایش متن کلید</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>کلید اشتراک %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>برای خواندن کد QR در برنامهٔ Corvane، در منوی اصلی + ← «کد QR» را بزنید</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>کارشناسان پشتیبانی فنی ما همیشه آمادهٔ کمک به شما هستند</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>ایمیل صورت‌حساب و سفارش‌ها</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>وب‌سایت</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>شناسهٔ پشتیبانی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان تنظیمات تونل تفکیکی را تغییر داد</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>تونل تفکیکی برنامه‌ها</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>از طریق VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>مستقیم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>برنامه‌های این فهرست از VPN استفاده نکنند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>فقط برنامه‌های این فهرست از VPN استفاده کنند</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>%1 حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>نام برنامه</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>اجرای خودکار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>اجرای برنامه با هر بار روشن شدن دستگاه</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>اتصال خودکار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>اتصال به VPN هنگام اجرای برنامه</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>اجرا به‌صورت کوچک‌شده</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>اجرای برنامه به‌صورت کوچک‌شده (همراه با گزینهٔ اجرای خودکار کار می‌کند)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>اعلان اخبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>نمایش نماد اعلان برای اخبار خوانده‌نشده</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>بررسی خودکار به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>بررسی نسخهٔ جدید برنامه هنگام اجرا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>ثبت لاگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>بازنشانی تنظیمات و حذف همهٔ داده‌های برنامه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>تنظیمات بازنشانی شود و همهٔ داده‌های برنامه حذف شوند؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>همهٔ تنظیمات به پیش‌فرض بازنشانی می‌شوند. همهٔ سرویس‌های نصب‌شدهٔ VadevodIVE روی سرور باقی می‌مانند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان تنظیمات را بازنشانی کرد</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>فایل‌های پشتیبان (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>ذخیرهٔ فایل پشتیبان</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>فایل پشتیبان ذخیره شد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>باز کردن فایل پشتیبان</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>تنظیمات از فایل پشتیبان وارد شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>همهٔ تنظیمات فعلی بازنشانی می‌شوند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان از نسخهٔ پشتیبان بازیابی کرد</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>از پیکربندی خود نسخهٔ پشتیبان بگیرید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>می‌توانید تنظیمات خود را در یک فایل پشتیبان ذخیره کنید تا دفعهٔ بعد که برنامه را نصب کردید، آن‌ها را بازیابی کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>نسخهٔ پشتیبان شامل رمزهای عبور و کلیدهای خصوصی همهٔ سرورهای افزوده‌شده به VadevodIVE است. این اطلاعات را در جای امنی نگه دارید.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>تهیهٔ نسخهٔ پشتیبان</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>بازیابی از نسخهٔ پشتیبان</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>استفاده از CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>اگر CorvaneDNS روی سرور نصب باشد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>سرورهای DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>وقتی CorvaneDNS استفاده یا نصب نشده است</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>تونل تفکیکی بر اساس سایت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>به شما امکان می‌دهد سایت‌هایی را که می‌خواهید از طریق VPN باز شوند، انتخاب کنید</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>قطع اضطراری</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>اتصال‌های شبکه بدون VPN را مسدود می‌کند</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>DNS اصلی نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>تنظیمات ذخیره شد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>تنظیمات پیش‌فرض DNS بازگردانده شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>تنظیمات بازنشانی شد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>سرور پیش‌فرض از DNS سفارشی پشتیبانی نمی‌کند</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>سرورهای DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>اگر CorvaneDNS استفاده یا نصب نشده باشد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS اصلی</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS ثانویه</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>بازگردانی پیش‌فرض</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitch</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitch.qml" line="+47"/>
        <location line="+12"/>
        <source>KillSwitch</source>
        <translation>قطع اضطراری</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KillSwitch settings cannot be changed during an active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان تنظیمات قطع اضطراری را تغییر داد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>با فعال کردن آن، ترافیک شبکه فقط از تونل امن VPN عبور می‌کند و اگر اتصال قطع شود، IP و درخواست‌های DNS شما به‌طور ناخواسته آشکار نمی‌شوند</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>قطع اضطراری ملایم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>اگر VPN به‌طور غیرمنتظره قطع شود، دسترسی به اینترنت مسدود می‌شود</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>استثناهای DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>سرورهای DNS این فهرست هنگام فعال بودن قطع اضطراری در دسترس می‌مانند.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>فایل‌های آدرس (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>باز کردن فایل آدرس</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>ذخیرهٔ آدرس‌ها</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>استثناهای DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>سرورهای DNS این فهرست هنگام فعال بودن قطع اضطراری در دسترس می‌مانند</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>%1 حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>آدرس IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>ورود / خروجی آدرس‌ها</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>افزودن آدرس‌های واردشده به آدرس‌های موجود</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>جایگزینی فهرست آدرس‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>ذخیرهٔ فهرست آدرس‌ها</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>پورت الزامی است</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>پورت باید بین %1 و %2 باشد</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>پورت %1 در این دستگاه در حال استفاده است. پورت دیگری انتخاب کنید</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>پورت ذخیره شد: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>پروکسی محلی فقط برای Corvane Premium در دسترس است</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>تشخیص سرور فعلی ممکن نیست</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>پروکسی محلی از قبل برای سرور دیگری فعال است</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>فعال کردن پروکسی محلی ناموفق بود. پورت را بررسی کنید (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>پروکسی محلی متوقف شد</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>پورت %1 در حال استفاده است — پورت آزاد %2 انتخاب شد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN خاموش است. پروکسی محلی در حال اجرا: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>پروکسی محلی در حال اجرا: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>پروکسی محلی</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>برخی برنامه‌ها، مثلاً افزونهٔ مرورگر، می‌توانند به جای VPN از طریق این پروکسی از سرویس Premium استفاده کنند. در هر لحظه فقط یکی از VPN یا پروکسی محلی می‌تواند فعال باشد.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>پروکسی محلی از قبل برای «%1» در حال اجراست. برای استفاده با این سرور، آن را آنجا خاموش کنید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>بیشتر بدانید</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>آدرس و پورت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>کپی شد: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>فایل‌های لاگ (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>فایل لاگ ذخیره شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>ذخیرهٔ لاگ‌ها ناموفق بود. بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>تونل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>بیشتر</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>هنوز لاگی وجود ندارد</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>فایل‌های بایگانی (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>همهٔ لاگ‌ها پاک شوند؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>لاگ‌های برنامه و تونل از دستگاه حذف می‌شوند و قابل بازیابی نیستند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>لاگ‌ها پاک شدند</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>فایل لاگ ذخیره شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>ذخیرهٔ لاگ‌ها ناموفق بود. بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>ثبت لاگ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>لاگ‌ها به پشتیبانی کمک می‌کنند تا مشکل را پیدا کند</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>ثبت لاگ‌ها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>ثبت پس از 14 روز خاموش می‌شود و لاگ‌ها حذف می‌شوند</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>لاگ‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>تونل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>رویدادهای اتصال</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>رویدادهای برنامه</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>ذخیرهٔ همهٔ لاگ‌ها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>بایگانی ZIP شامل هر دو لاگ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>پاک کردن همهٔ لاگ‌ها</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>اخبار و اعلان‌ها</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان سرور را راه‌اندازی مجدد کرد</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>همهٔ کانتینرهای نصب‌شده به برنامه اضافه شدند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>کانتینر نصب‌شدهٔ جدیدی پیدا نشد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>برخی به‌روزرسانی‌ها، مانند هستهٔ جدید، فقط پس از راه‌اندازی مجدد اعمال می‌شوند. اکنون سرور راه‌اندازی مجدد شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>راه‌اندازی مجدد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>الان نه</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>جست‌وجوی سرویس‌های Corvane نصب‌شدهٔ قبلی روی سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>اگر نمایش داده نشده‌اند، آن‌ها را به برنامه اضافه کنید</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>به‌روزرسانی بسته‌های سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>نصب به‌روزرسانی‌های سیستم با مدیر بستهٔ توزیع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>بسته‌های سرور به‌روزرسانی شوند؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>به‌روزرسانی ممکن است چند دقیقه طول بکشد. سرویس‌های Corvane روی سرور ممکن است برای مدت کوتاهی دوباره راه‌اندازی شوند. خود سرور راه‌اندازی مجدد نمی‌شود.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>در حال به‌روزرسانی بسته‌ها روی %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>ممکن است چند دقیقه طول بکشد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>راه‌اندازی مجدد سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>سرور راه‌اندازی مجدد شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>راه‌اندازی مجدد ممکن است حدود 30 ثانیه طول بکشد. آیا مطمئن هستید که می‌خواهید ادامه دهید؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>حذف سرور از برنامه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>سرور از برنامه حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>همهٔ سرویس‌های نصب‌شدهٔ VadevodIVE روی سرور باقی می‌مانند.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان سرور را حذف کرد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>پاک‌سازی سرور از نرم‌افزارهای Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>سرور از نرم‌افزارهای Corvane پاک‌سازی شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان سرور را از نرم‌افزارهای Corvane پاک‌سازی کرد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>فراموش کردن کلید ذخیره‌شدهٔ سرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>فقط پس از بازسازی سرور یا تعویض کلید SSH آن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>کلید ذخیره‌شدهٔ سرور فراموش شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>کلیدی که سرور در اتصال بعدی نشان دهد، مورد اعتماد قرار گرفته و ذخیره می‌شود. فقط در صورتی این کار را انجام دهید که می‌دانید چرا کلید سرور تغییر کرده است.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>فراموش کردن</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>پروتکل‌ها</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>سرویس‌ها</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>مدیریت</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>نام سرور</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>تنظیمات %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>این پروتکل دیگر پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 قدیمی است و آخرین بهبودهای امنیتی را ندارد، اما همچنان کار می‌کند. برای امنیت بیشتر پروتکل، توصیه می‌شود با راه‌اندازی کانتینر جدید روی سرور به CorvaneWG 3.1 مهاجرت کنید</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>تنظیمات اتصال %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>برای ساخت پیکربندی اتصال، دکمهٔ «اتصال» را بزنید</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>تنظیمات سرور %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>پاک کردن نمایه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>نمایهٔ %1 پاک شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>پیکربندی اتصال فقط برای این دستگاه حذف می‌شود</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان نمایهٔ %1 را پاک کرد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 از سرور حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>کانتینر فعال را نمی‌توان حذف کرد</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>سرورها</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>فایل‌های سایت (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان تنظیمات تونل تفکیکی را تغییر داد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>سرور پیش‌فرض از تونل تفکیکی پشتیبانی نمی‌کند</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>باز کردن فایل سایت‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>ذخیرهٔ سایت‌ها</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>تونل تفکیکی</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>از طریق VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>مستقیم</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>آدرس‌های این فهرست از طریق VPN باز نشوند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>فقط سایت‌های این فهرست از طریق VPN باز شوند</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>%1 حذف شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>وب‌سایت یا IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>افزودن سایت‌های واردشده به سایت‌های موجود</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>جایگزینی فهرست سایت‌ها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>ذخیرهٔ فهرست سایت‌ها</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>پاک کردن فهرست سایت‌ها</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>فهرست سایت‌ها پاک شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>همهٔ سایت‌ها از فهرست حذف می‌شوند.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>قابلیت‌های رایگان</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>شروع دورهٔ آزمایشی رایگان %n روزه</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>خرید اشتراک — %1 برای %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>%n روز رایگان امتحان کنید</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>پیشنهادی</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>تغییر طرح</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>قابلیت‌های Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN از Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>سرویس VPN مناسب نیاز خود را انتخاب کنید.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>پیشنهادی</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>یک ایمیل معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>ساخت حساب کاربری</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>برای مدیریت اشتراک شما</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>برای اشتراک آزمایشی شما یک حساب می‌سازیم و اطلاعات مهم اشتراک را به این ایمیل می‌فرستیم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>باز کردن فایل پشتیبان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>فایل‌های پشتیبان (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>باز کردن فایل پیکربندی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>فایل‌های پیکربندی (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>فایل‌های لاگ (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>فایل لاگ ذخیره شد</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>کلید را وارد کنید، فایل پیکربندی اضافه کنید یا کد QR را اسکن کنید</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>وارد کردن کلید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>درج</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>گزینه‌های دیگر اتصال</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN از Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>ساده‌ترین راه اتصال به VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>پیشنهادی</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN روی سرور شخصی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>راه‌اندازی Corvane VPN روی سرور شخصی شما</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>بازیابی از نسخهٔ پشتیبان</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>فایل حاوی تنظیمات اتصال</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>کد QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>هیچ‌کدام را ندارم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>سایت Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>فعال کردن لاگ‌ها</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>خروجی گرفتن از لاگ‌های کلاینت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>شناسهٔ پشتیبانی</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>آدرس IP نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>نام کاربری نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>رمز عبور/کلید خصوصی نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>سرور خود را پیکربندی کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>به اطلاعات ورود سرور نیاز دارید. IP سرور و رمز عبور را وارد کنید</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>آدرس IP سرور [:پورت]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>نام کاربری SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>رمز عبور یا کلید خصوصی SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>شرایط کلید SSH: انواع پشتیبانی‌شده ED25519 و RSA در قالب PEM هستند. کلید خصوصی را همراه با خطوط BEGIN/END جای‌گذاری کنید. اگر کلید شما کار نکرد، یک کلید سازگار بسازید</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>سرور ندارید؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - سرورهای VPN بدون تنظیمات پیچیده</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>چگونه سرور VPN خود را راه‌اندازی کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>از کجا اطلاعات اتصال را بگیرید؛ راهنمای گام‌به‌گام خرید VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>همهٔ اطلاعاتی که وارد می‌کنید کاملاً محرمانه می‌ماند و با Corvane یا هیچ شخص ثالثی به اشتراک گذاشته یا افشا نمی‌شود</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>نوع نصب را انتخاب کنید</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>دستی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>یک پروتکل VPN انتخاب کنید</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>رد شدن از راه‌اندازی</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>معمولاً بیش از 5 دقیقه طول نمی‌کشد</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>این سرور قبلاً به برنامه اضافه شده است</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane تشخیص داده است که سرور شما در حال حاضر مشغول نصب نرم‌افزار دیگری است. نصب Corvane تا پایان نصب نرم‌افزار دیگر روی سرور متوقف می‌ماند</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>در حال نصب</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>لغو نصب</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>یک ایمیل معتبر برای گواهی TLS وارد کنید</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>پورت باید بین 1 تا 65535 باشد</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>در حال نصب %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>جزئیات بیشتر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>پروتکل شبکه</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>نام میزبان</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>به صورت %1 ذخیره می‌شود</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ایمیل ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>به یک رکورد DNS از نوع A و پورت‌های آزاد و در دسترس از اینترنت 443 (HTTPS) و 80 (ACME) نیاز دارد. اگر یکی از این پورت‌ها اشغال یا مسدود باشد، پروکسی کار نمی‌کند. لینک‌های کلاسیک Telegram MTProxy کار نمی‌کنند.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>نصب</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>پروتکل VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>پروتکلی را انتخاب کنید که برایتان بیشترین اهمیت را دارد. بعداً می‌توانید پروتکل‌های دیگر و سرویس‌های اضافی مانند پروکسی DNS و SFTP را نصب کنید.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>دوربین را به سمت کد QR بگیرید و چند ثانیه نگه دارید. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>بیایید شروع کنیم</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>کلید اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>خطی که با vpn://... شروع می‌شود</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>کلید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>درج</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>اتصال جدید</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>جمع کردن محتوا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>نمایش محتوا</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>مبهم‌سازی WireGuard را فعال کنید. اگر ارائه‌دهندهٔ اینترنت شما WireGuard را مسدود کرده است، ممکن است مفید باشد.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>فقط از کدهای اتصال منابع مورد اعتماد استفاده کنید. کدهای منابع عمومی ممکن است برای رهگیری داده‌های شما ساخته شده باشند.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>تاریخ ایجاد: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>آخرین دست‌دهی: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>دادهٔ دریافتی: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>دادهٔ ارسالی: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>IPهای مجاز: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>باطل کردن</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>نام کلاینت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>این فیلد نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>برای برنامهٔ VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>ذخیرهٔ پیکربندی VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>قالب بومی OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>ذخیرهٔ پیکربندی OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>قالب بومی WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>ذخیرهٔ پیکربندی WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>قالب بومی CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>ذخیرهٔ پیکربندی CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>قالب بومی XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>ذخیرهٔ پیکربندی XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>پیکربندی کاربر %1 باطل شود؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>این کاربر دیگر نمی‌تواند به سرور شما وصل شود.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>اتصال به %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>فایل تنظیمات اتصال به %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>پیکربندی باطل شد</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>اشتراک‌گذاری دسترسی VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>بیشتر</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>کاربران</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>اشتراک‌گذاری دسترسی VPN بدون امکان مدیریت سرور</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>نام کاربر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>کلاینت جدید</translation>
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
        <translation>پروتکل</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>قالب اتصال</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>اشتراک‌گذاری دسترسی کامل به سرور و VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>برای دستگاه‌های خودتان استفاده کنید، یا با کسانی که برای مدیریت سرور به آن‌ها اعتماد دارید به اشتراک بگذارید.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>ذخیرهٔ پیکربندی VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>فایل‌های پیکربندی (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>کپی رشتهٔ پیکربندی</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>نمایش تنظیمات اتصال</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>برای خواندن کد QR در برنامهٔ Corvane، در منوی اصلی + ← «کد QR» را بزنید</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>این پیکربندی برای کد QR بیش از حد بزرگ است. به جای آن فایل را به اشتراک بگذارید یا تنظیمات اتصال را کپی کنید.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>دسترسی به %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>فایل تنظیمات دسترسی به %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>دسترسی کامل به سرور و VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>توصیه می‌کنیم دسترسی کامل به سرور را فقط برای دستگاه‌های دیگر خودتان استفاده کنید.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>اگر دسترسی کامل را با دیگران به اشتراک بگذارید، آن‌ها می‌توانند پروتکل‌ها و سرویس‌ها را روی سرور حذف یا اضافه کنند و این باعث می‌شود VPN برای همهٔ کاربران درست کار نکند. </translation>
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
        <translation>اشتراک‌گذاری</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>کلید ذخیره‌شدهٔ سرور فراموش شود؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>فراموش کردن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>ثبت لاگ پس از 14 روز غیرفعال شد و فایل‌های لاگ حذف شدند</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>تنظیمات از فایل پشتیبان بازیابی شد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>ثبت لاگ فعال است. پس از 14 روز خودبه‌خود خاموش می‌شود و سپس همهٔ فایل‌های لاگ حذف می‌شوند.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>اشتراک‌گذاری</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>دانلود شد. به‌روزرسانی را نصب کنید</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>دانلود به‌روزرسانی ممکن نشد. آن را به‌صورت دستی از %1 دانلود کنید</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>نسخهٔ جدید در دسترس است</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>هنوز یادداشت انتشاری وجود ندارد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>بهبودها</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>رفع اشکال‌ها</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>در حال دانلود به‌روزرسانی...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>نصب به‌روزرسانی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>به‌روزرسانی برنامه</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>عبارت عبور کلید خصوصی</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان تنظیمات را تغییر داد</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>تنظیمات ذخیره شود؟</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>فقط تنظیمات این دستگاه تغییر می‌کند</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>کد خطا: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (نسخهٔ 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (نسخهٔ 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (نسخهٔ 1.5)</translation>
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
        <translation>REALITY پروتکلی نوآورانه است که سازندگان XRay آن را به‌طور ویژه برای مقابله با سانسور شدید اینترنت طراحی کرده‌اند. REALITY سامانه‌های سانسور را در مرحلهٔ دست‌دهی TLS شناسایی می‌کند و ترافیک مشکوک را بی‌دردسر به وب‌سایت‌های واقعی مانند www.wikipedia.org هدایت می‌کند و گواهی‌های TLS اصلی ارائه می‌دهد. به این ترتیب ترافیک VPN بدون هیچ تنظیم خاصی از ترافیک عادی وب قابل تشخیص نیست.
برخلاف پروتکل‌های قدیمی‌تر مانند VMess، VLESS و XTLS-Vision، REALITY سازوکار پیشرفتهٔ داخلی «تشخیص دوست از دشمن» دارد و به‌خوبی در برابر DPI و دیگر روش‌های تحلیل ترافیک محافظت می‌کند.

ویژگی‌ها:
* مقاوم در برابر کاوش فعال و شناسایی DPI
* بدون نیاز به تنظیم خاص برای پنهان‌سازی ترافیک
* بسیار کارآمد در مناطق با سانسور شدید
* مصرف باتری بسیار کم در دستگاه‌ها
* کار روی پروتکل TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>پروتکل CorvaneWG نصب خواهد شد. این پروتکل سرعت اتصال بالایی دارد و حتی در دشوارترین شرایط شبکه پایدار کار می‌کند.</translation>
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
        <translation>وب‌سایت در شبکهٔ Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>سرویس اشتراک فایل SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>سرور پروکسی SOCKS5</translation>
    </message>
    <message>
        <location line="-131"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>MTProxy (Telegram)</source>
        <translation>MTProxy برای Telegram</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>Telemt (Telegram)</source>
        <translation>Telemt برای Telegram</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>TProxy (Telegram WEB)</source>
        <translation>TProxy برای Telegram WEB</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>CorvaneWG is a special protocol from Corvane based on WireGuard. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG پروتکل ویژهٔ Corvane بر پایهٔ WireGuard است. سرعت اتصال بالایی دارد و حتی در دشوارترین شرایط شبکه پایدار کار می‌کند.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - پروتکل VPN محبوب با کارایی بالا، سرعت زیاد و مصرف انرژی کم.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN محبوب‌ترین پروتکل VPN با گزینه‌های پیکربندی انعطاف‌پذیر است. برای تبادل کلید از پروتکل امنیتی خود همراه با SSL/TLS استفاده می‌کند.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>این پروتکل دیگر پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - پروتکلی مدرن و پایدار، کمی سریع‌تر از بقیه، که پس از قطع سیگنال اتصال را بازیابی می‌کند. در نسخه‌های جدید Android و iOS به‌صورت داخلی پشتیبانی می‌شود.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay همراه با REALITY ترافیک VPN را به شکل ترافیک وب درمی‌آورد و در برابر کاوش فعال محافظت می‌کند. شناسایی آن بسیار دشوار است و سرعت بالایی دارد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>یک سایت WordPress را با دو کلیک در شبکهٔ Tor راه‌اندازی کنید.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>سرور DNS فعلی را با سرور خودتان جایگزین کنید تا حریم خصوصی‌تان بیشتر شود.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>یک مخزن فایل روی سرور خود بسازید تا فایل‌ها را امن نگه دارید و منتقل کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>سرور پروکسی Telegram MTProto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>پروکسی Telegram MTProto (Telemt، Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>پروکسی Telegram WEB (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN یکی از محبوب‌ترین و قابل‌اعتمادترین پروتکل‌های VPN است. از رمزنگاری SSL/TLS استفاده می‌کند، از طیف گسترده‌ای از دستگاه‌ها و سیستم‌عامل‌ها پشتیبانی می‌کند و چون متن‌باز است، جامعهٔ کاربران پیوسته آن را بهبود می‌دهند. تعادل خوبی میان سرعت و امنیت دارد، اما سامانه‌های DPI به‌راحتی آن را تشخیص می‌دهند و در نتیجه در معرض مسدود شدن است.

ویژگی‌ها:
* در دسترس در همهٔ پلتفرم‌های VadevodIVE
* مصرف باتری معمولی در دستگاه‌های همراه
* سفارشی‌سازی انعطاف‌پذیر برای دستگاه‌ها و سیستم‌عامل‌های مختلف
* کار روی هر دو پروتکل TCP و UDP</translation>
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
        <translation>WireGuard پروتکل VPN مدرن و ساده‌ای است که اتصال پایدار و کارایی عالی در همهٔ دستگاه‌ها ارائه می‌دهد. از تنظیمات رمزنگاری ثابت استفاده می‌کند و در مقایسه با OpenVPN تأخیر کمتر و سرعت انتقال دادهٔ بیشتری دارد. با این حال، سامانه‌های DPI به دلیل امضای متمایز بسته‌های WireGuard به‌راحتی آن را تشخیص می‌دهند و در معرض مسدود شدن است.

ویژگی‌ها:
* در دسترس در همهٔ پلتفرم‌های VadevodIVE
* مصرف انرژی کم در دستگاه‌های همراه
* نیاز به کمترین پیکربندی
* به‌راحتی توسط سامانه‌های DPI شناسایی می‌شود (در معرض مسدود شدن)
* کار روی پروتکل UDP</translation>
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
        <translation>CorvaneWG پروتکل VPN مدرنی بر پایهٔ WireGuard است که معماری ساده را با کارایی بالا در همهٔ دستگاه‌ها ترکیب می‌کند. این پروتکل ضعف اصلی WireGuard (شناسایی آسان توسط سامانه‌های DPI) را با روش‌های پیشرفتهٔ مبهم‌سازی برطرف می‌کند و ترافیک VPN را از ترافیک عادی اینترنت غیرقابل تشخیص می‌سازد.

CorvaneWG انتخابی عالی برای کسانی است که اتصال VPN سریع و پنهان می‌خواهند.

ویژگی‌ها:
* در دسترس در همهٔ پلتفرم‌های VadevodIVE
* مصرف باتری کم در دستگاه‌های همراه
* نیاز به کمترین تنظیمات
* غیرقابل شناسایی توسط سامانه‌های تحلیل ترافیک (DPI)
* کار روی پروتکل UDP</translation>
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
        <translation>IKEv2 همراه با رمزنگاری IPSec پروتکل VPN مدرن و قابل‌اعتمادی است. هنگام جابه‌جایی میان شبکه‌ها یا دستگاه‌ها سریع دوباره وصل می‌شود و برای شبکه‌های متغیر ایده‌آل است. با اینکه امنیت و سرعت خوبی دارد، سامانه‌های DPI به‌راحتی آن را تشخیص می‌دهند و در معرض مسدود شدن است.

ویژگی‌ها:
* در VadevodIVE فقط در Windows در دسترس است
* مصرف باتری کم در دستگاه‌های همراه
* نیاز به کمترین پیکربندی
* قابل شناسایی توسط سامانه‌های تحلیل DPI (به‌راحتی مسدود می‌شود)
* کار روی پروتکل UDP (پورت‌های 500 و 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>سرویس DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>پس از نصب، Corvane یک

 فضای ذخیره‌سازی فایل روی سرور شما می‌سازد. می‌توانید با
 FileZilla یا دیگر کلاینت‌های SFTP به آن دسترسی داشته باشید و همچنین دیسک را روی دستگاه خود متصل کنید تا
 مستقیماً از دستگاهتان به آن دسترسی داشته باشید.

برای اطلاعات بیشتر،
 بخش پشتیبانی را در قسمت «ساخت فضای ذخیره‌سازی فایل SFTP» ببینید. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>سرور پروکسی Telegram MTProto. به کلاینت‌های Telegram اجازه می‌دهد با پروتکل MTProto از طریق سرور شما وصل شوند. از حالت FakeTLS برای دور زدن مسدودسازی مبتنی بر DPI پشتیبانی می‌کند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>پروکسی Telegram MTProto بر پایهٔ Telemt (Rust). از حالت‌های امن و TLS fronting همراه با پنهان‌سازی اختیاری ترافیک پشتیبانی می‌کند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>پروکسی Telegram WEB. کلاینت‌ها از طریق HTTPS به یک نام میزبان وصل می‌شوند و سرور ترافیک را به MTProxy رسمی می‌رساند. به یک دامنه، پورت‌های 80 و 443 و برنامهٔ Telegram با پشتیبانی از WEB نیاز دارد.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>بدون خطا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>خطای ناشناخته</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>این قابلیت پیاده‌سازی نشده است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>سرویس پس‌زمینه در حال اجرا نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>پروتکل انتخاب‌شده در این پلتفرم پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>تنظیم ذخیره نشد؛ همان‌طور که بود باقی می‌ماند.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>بررسی سرور ناموفق بود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>پورت سرور در حال استفاده است. بررسی کنید نرم‌افزار دیگری از آن استفاده نکند</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>خطای سرور: کانتینر Docker وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>خطای سرور: Docker با خطا مواجه شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>نصب توسط کاربر لغو شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>کاربر عضو گروه sudo نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>خطای سرور: خطای مدیر بسته</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>بستهٔ sudo از پیش روی سرور نصب نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>پوشهٔ خانگی کاربر سرور در دسترس نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>این عمل در sudoers مجاز نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>رمز عبور کاربر لازم است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>خطای Docker: runc روی cgroups v2 کار نمی‌کند</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>خطای سرور: نقطهٔ اتصال cgroup وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>خطای Docker: به سقف مجاز دریافت (pull) رسیده‌اید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>خطای سرور: هستهٔ Linux خیلی قدیمی است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>خطای سرور: پیکربندی سرور XRay نامعتبر یا ناخواناست</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>خطای سرور: سرور XRay هیچ کلاینت VLESS ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>خطای سرور: خواندن کلیدهای XRay Reality از سرور ناموفق بود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>خطای سرور: محیط اجرای کانتینر پیش‌فرضی که برای نصب روی این سرور در دسترس است، پشتیبانی نمی‌شود.
 Docker Engine را دستی روی سرور نصب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>خطای محیط اجرای کانتینر: سرویس محیط اجرای کانتینر در حال اجرا نیست.
 این سرویس را روی سرور بررسی کنید، یا حدود یک دقیقه صبر کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>خطای سرور: حفظ کلیدهای XRay ذخیره‌شده روی سرور ممکن نشد. تنظیمات تغییر نکرد، پس پیکربندی‌های موجود همچنان کار می‌کنند. دسترس‌پذیری سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>خطای سرور: ساخت گواهی TLS روی سرور XRay ممکن نشد. تنظیمات قبلی بدون تغییر ماند. دوباره تلاش کنید یا از Reality استفاده کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>خطای سرور: XRay پیکربندی جدید را نپذیرفت. چیزی تغییر نکرد و سرور با تنظیمات قبلی به کار ادامه می‌دهد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>خطای سرور: XRay با پیکربندی جدید اجرا نشد. تنظیمات قبلی بازگردانده شد و سرور دوباره در حال کار است.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>خطای سرور: XRay اتصالی نمی‌پذیرد و بازگرداندن پیکربندی قبلی ممکن نشد. سرور نیاز به رسیدگی دارد: آن را از طریق SSH بررسی کنید یا پروتکل را دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>خطای سرور: حذف حجم دادهٔ قبلی ممکن نشد. نصب روی آن از کلیدهای قدیمی دوباره استفاده می‌کند و پیکربندی‌هایی که انتظار داشتید باطل شوند همچنان کار می‌کنند. سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>خطای سرور: XRay نتوانست کلیدهای خود را روی سرور بسازد. سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>کانتینر قدیمی XRay اجرا نمی‌شود، بنابراین کلیدهایش قابل حفظ نیستند. اعمال این تنظیمات آن را با کلیدهای جدید از نو می‌سازد و همهٔ پیکربندی‌های موجود از کار می‌افتند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>تنظیمات ارسال نشد: پورت باید عددی بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>تنظیمات ارسال نشد: زیرشبکهٔ آدرس‌های VPN باید یک آدرس IPv4 باشد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>تنظیمات ارسال نشد: نام میزبان یا دامنه فقط می‌تواند شامل حروف، ارقام، خط تیره و نقطه باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>تنظیمات ارسال نشد: میزبان عمومی باید نام میزبان یا آدرس IP قابل‌دسترس برای دستگاه‌های دیگر باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>تنظیمات ارسال نشد: پارامتر بستهٔ زائد یا سرآیند جادویی باید یک عدد یا بازه‌ای مانند 100-200 باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>تنظیمات ارسال نشد: آدرس ایمیل معتبر نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>خطای سرور: سرویس VPN در حال اجرا این تغییر را نپذیرفت و چیزی صادر نشد. سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>خطای سرور: برخی از کانتینرها حذف نشدند. فهرست برنامه تغییر نکرد؛ سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>خطای سرور: کانتینر حذف نشد. فهرست برنامه تغییر نکرد؛ سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>خطای سرور: سرور فرمان راه‌اندازی مجدد را نپذیرفت.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>خطای سرور: سرویس راه‌اندازی یا متوقف نشد. وضعیت آن در برنامه تغییر نکرد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>خطای سرور: کانتینر در حال اجرا باقی نمی‌ماند (متوقف شده است یا مدام دوباره راه‌اندازی می‌شود). سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>خطای سرور: فایلی که به سرور فرستاده شد کامل نرسید (آیا دیسک سرور پر یا فقط‌خواندنی است؟). چیزی دوباره بارگیری نشد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>خطای سرور: سرویس VPN پس از تغییر دوباره راه‌اندازی نشد. سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>خطای سرور: گواهی کلاینت روی سرور ساخته نشد. چیزی صادر نشد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>خطای سرور: محیط اجرای کانتینر Docker از اجرای کانتینر خودداری کرد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>خطای سرور: فضای خالی روی دیسک سرور باقی نمانده است.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>خطای سرور: گواهی سرور یا فهرست گواهی‌های باطل‌شده تمدید نشد. با پایان اعتبار آن، اتصال کلاینت‌ها رد خواهد شد؛ سرور را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>خطای سرور: سرویس در کانتینر خود اجرا نشد. تنظیماتی که در حال اعمال بودند نگه داشته نشدند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>خطای سرور: مرحلهٔ نصب «شبکهٔ داخلی» ناموفق بود: کانتینر نتوانست به شبکهٔ برنامه روی سرور بپیوندد. کانتینر ناتمام حذف شد؛ Docker را روی سرور بررسی و دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>خطای سرور: مرحلهٔ نصب «دستگاه تونل» ناموفق بود: دستگاه تونل کانتینر ساخته نشد. کانتینر ناتمام حذف شد؛ دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>خطای سرور: مرحلهٔ نصب «مرجع صدور گواهی» ناموفق بود: مرجع و کلیدهای سرور ساخته نشدند. کانتینر ناتمام حذف شد؛ دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>خطای سرور: مرحلهٔ نصب «پیکربندی» ناموفق بود: فایل‌های سرویس در کانتینر نوشته نشدند. کانتینر ناتمام حذف شد؛ دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>هشدار سرور: مرجع صدور گواهی سرور رو به پایان است و قابل تمدید نیست. پیش از آن تاریخ پروتکل را روی سرور دوباره نصب کنید؛ پس از آن کلاینت‌ها رد خواهند شد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>درخواست SSH رد شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>درخواست SSH قطع شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>خطای داخلی SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>کلید خصوصی یا عبارت عبور واردشده نامعتبر است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>قالب کلید خصوصی انتخاب‌شده پشتیبانی نمی‌شود؛ از کلیدهای openssh از نوع ED25519 یا کلیدهای PEM استفاده کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>مهلت اتصال به سرور تمام شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>اتصال رد شد: هیچ سرویسی روی پورت SSH سرور پاسخ نمی‌دهد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>میزبان در دسترس نیست: هیچ مسیر شبکه‌ای به سرور وجود ندارد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>نام میزبان پیدا نشد: آدرس سرور را بررسی کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>هویت سرور از آخرین اتصال تغییر کرده است. اگر سرور بازسازی نشده، ممکن است کسی در حال شنود اتصال باشد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>خطای SCP: خطای عمومی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>پیکربندی OpenVPN وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>خطای سرور مدیریت OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>فایل اجرایی OpenVPN وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>خطای سرویس کمکی Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>سرویس تونل پاسخ نداد: بررسی کنید که نصب شده و در حال اجرا باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>اتصال به‌موقع برقرار نشد: سرور VPN پاسخ نداد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>سرویس پس‌زمینه متوقف شد، بنابراین اتصال پایان یافت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>نام سرور قابل تبدیل نبود: اتصال شبکه و نشانی سرور را بررسی کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>سرویس تونل نتوانست تونل را راه‌اندازی کند</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>سرویس پس‌زمینه نتوانست برنامهٔ VPN را اجرا کند</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>قطع اضطراری روشن است اما آدرس‌های تونل به دست نیامد: اتصال به جای رها شدن بدون محافظت پایان یافت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>قطع اضطراری روشن است اما سرویس پس‌زمینه نتوانست آن را فعال کند: اتصال به جای رها شدن بدون محافظت پایان یافت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>سرویس پس‌زمینه به‌موقع پاسخ نداد، بنابراین اتصال پایان یافت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>فرایند تونل به‌موقع پاسخ نداد، بنابراین اتصال پایان یافت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN متوقف شد، بنابراین اتصال پایان یافت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>سرویس تونل پیش از برقراری اتصال، آن را پایان داد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>اتصال ممکن نیست: یک اتصال VPN دیگر فعال است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN با خطای مهلک متوقف شد؛ پیام آن در گزارش است</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>راه‌اندازی آداپتور شبکهٔ TAP برای OpenVPN ممکن نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>خطای مخزن آدرس VPN: آدرس آزادی وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL با خطا مواجه شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>موتور Xray اجرا نشد یا به‌طور غیرمنتظره متوقف شد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>برنامهٔ کمکی دستگاه تونل (tun2socks) به‌طور غیرمنتظره متوقف شد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>پیکربندی هیچ کانتینر یا اطلاعات ورودی برای اتصال به سرور ندارد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>باز کردن فایل پیکربندی ممکن نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>پروتکل‌های VPN نصب نشده‌اند.
 لطفاً ابتدا یک کانتینر VPN نصب کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>فایل‌های پشتیبان را نمی‌توان اینجا وارد کرد. به جای آن از «بازیابی از نسخهٔ پشتیبان» استفاده کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>فایل پشتیبان خراب است یا قالب نامعتبری دارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>این قالب قدیمی اشتراک Corvane دیگر پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>این پروتکل دیگر پشتیبانی نمی‌شود. لطفاً پروتکل دیگری انتخاب کنید یا این کانتینر را از تنظیمات سرور حذف کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>این پیکربندی در نسخهٔ جدیدتری از برنامه ساخته شده و به‌طور کامل پشتیبانی نمی‌شود. لطفاً برنامه را به‌روزرسانی کنید</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>پیکربندی بزرگ‌تر از 1 MiB است و وارد نشد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>نسخهٔ پشتیبان برای بازیابی بیش از حد بزرگ است: حداکثر 10,000 سرور در حداکثر 64 MiB مجاز است</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>برخی پیکربندی‌های نسخهٔ پشتیبان بازیابی نشدند، چون به نسخهٔ جدیدتری از برنامه نیاز دارند</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>این نمایهٔ OpenVPN قابل استفاده نیست: خطی در آن هست که این برنامه اجرا نمی‌کند</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>فایلی که این نمایهٔ OpenVPN به آن اشاره می‌کند، قابل استفاده نیست</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>این نمایهٔ OpenVPN به فایلی روی این رایانه اشاره می‌کند که دیگر هنگام اتصال خوانده نمی‌شود. نمایه را دوباره وارد کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>پیکربندی به تنظیمی نیاز دارد که این برنامه پشتیبانی نمی‌کند</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>پیوند باید با طرح خود با حروف کوچک آغاز شود، مانند vless://، و چیزی پیش از آن نباشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>آدرس سرور نه آدرس IP است و نه نام میزبان: سرور را دوباره وارد کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>این یک فایل تنظیمات XRay است، نه پیکربندی اتصال. آن را در صفحهٔ «پیکربندی‌های XRay» با «وارد کردن تنظیمات» وارد کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>خطای اتصال VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>خطا در دریافت پیکربندی از API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>این پیکربندی قبلاً به برنامه اضافه شده است</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>پاسخ سرور حاوی پیکربندی خالی بود</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>مهلت پاسخ سرور به درخواست API تمام شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>خطای SSL رخ داد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>کلید عمومی CGW وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>رمزگشایی محتوای پاسخ ناموفق بود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>فهرست سرویس‌های در دسترس وجود ندارد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>از سقف مجاز پیکربندی‌ها برای هر اشتراک فراتر رفته‌اید</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>برای استفاده از این قابلیت، لطفاً برنامه را به‌روزرسانی کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>اشتراک Corvane Premium شما منقضی شده است.
 لطفاً برای دستورالعمل تمدید، ایمیل خود را بررسی کنید.
 اگر ایمیلی دریافت نکرده‌اید، لطفاً با پشتیبانی تماس بگیرید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>پردازش خرید ممکن نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>اشتراک فعالی پیدا نشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>اشتراک خریداری‌شده‌ای پیدا نشد. لطفاً ابتدا یک اشتراک بخرید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>این ایمیل قبلاً برای فعال‌سازی دورهٔ آزمایشی استفاده شده است</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>تأیید CAPTCHA لازم است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA نادرست بود. لطفاً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA تازه شد. لطفاً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>درخواست‌ها بیش از حد زیاد است. لطفاً بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>خریدی برای بازیابی وجود ندارد. اگر اشتراک فعال دارید، مطمئن شوید با همان حسابی وارد شده‌اید که با آن خرید کرده‌اید.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>پرداخت شما در انتظار تأیید است. لطفاً پرداخت را کامل کنید و سپس اشتراک خود را بازیابی کنید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>این نسخه به سرویس میزبانی‌شده‌ای متصل نیست</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>خطای QFile: باز کردن فایل ممکن نشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>خطای QFile: هنگام خواندن فایل خطایی رخ داد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>خطای QFile: دسترسی به فایل ممکن نشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>خطای QFile: خطای نامشخصی رخ داد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>خطای QFile: خطای مهلکی رخ داد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>خطای QFile: عملیات متوقف شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>تراکنش توسط کاربر لغو شد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>خطای پرداخت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>خطای داخلی Google Play؛ لطفاً بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>پرداخت در دسترس نیست؛ لطفاً بعداً دوباره تلاش کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>شما از قبل این اشتراک را دارید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>اشتراک درخواستی برای خرید در دسترس نیست</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>در حین عملیات خطای شبکه رخ داد؛ لطفاً اتصال اینترنت را بررسی کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>خطای داخلی</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>سرویس SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI بیش از حد کوتاه است</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>افزونهٔ ss با نام %1 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 روی Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>انتقال %1 روی Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>جداکنندهٔ دونقطه میان روش و رمز عبور پیدا نشد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>جداکنندهٔ @ میان رمز عبور و نام میزبان پیدا نشد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>جداکنندهٔ دونقطه میان نام میزبان و پورت پیدا نشد</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورت باید بین 1 تا 65535 باشد</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>لینک هیچ آدرس سروری ندارد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>لینک روش رمزگذاری یا رمز عبور ندارد</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>رمز %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>لینک ssd نامعتبر: باید با ssd:// شروع شود</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>لینک ssd نامعتبر: تجزیهٔ base64 ناموفق بود</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>لینک ssd نامعتبر: تجزیهٔ JSON ناموفق بود</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>لینک ssd نامعتبر: json: فیلد %1 باید وجود داشته باشد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>لینک ssd نامعتبر: json: فیلد %1 باید از نوع &apos;string&apos; باشد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>لینک ssd نامعتبر: json: فیلد %1 باید شمارهٔ پورت معتبر باشد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>لینک ssd نامعتبر: رمزنگاری rc4-md5 در v2ray-core پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>لینک ssd نامعتبر: json: روش رمزگذاری یا رمز عبور وجود ندارد</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>لینک ssd نامعتبر: json: فیلد %1 باید آرایه باشد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>رد کردن سرور ssd نامعتبر: سرور باید یک شیء باشد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>رد کردن سرور ssd نامعتبر: فیلد الزامی %1 وجود ندارد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>رد کردن سرور ssd نامعتبر: فیلد %1 باید از نوع &apos;string&apos; باشد</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>سرور %1 اشتراک رد شد: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>رمز عبور آن متن نیست.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>آدرس یا پورت ندارد.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>رشتهٔ VMess باید با &apos;vmess://&apos; شروع شود</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>رشتهٔ VMess باید یک رشتهٔ base64 معتبر باشد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON نباید خالی باشد</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>فیلد add وجود ندارد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>فیلد id وجود ندارد.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>امنیت %1 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>آدرس vmess:// نامعتبر است</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>پروتکل streamSettings نامعتبر: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Client Hello رمزگذاری‌شده (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>لینک رمز عبور ندارد</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>انتقال %1 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>امنیت %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>سرآیند استتار روی TCP خام (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لینک کلید عمومی REALITY (pbk) ندارد</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>کلید ذخیره‌شده: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>کلیدی که سرور اکنون نشان می‌دهد: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>داده‌ها خالی هستند</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>داده‌ها بیش از حد تودرتو یا بیش از حد بزرگ هستند</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>داده‌ها پیش از کامل شدن تمام می‌شوند</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>متن غیرمنتظره نزدیک موقعیت %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>پیش از %1 دوباره نصب کنید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>از %1 کلاینت‌ها رد خواهند شد.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 در کانتینر خود اجرا نشد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>آخرین خطوط لاگ آن:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>کد QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>در Premium موجود است</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>نام سرور</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>جست‌وجو</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>فهرست ذخیره‌شدهٔ سرورهای DNS مجاز خوانده نشد.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>یک سرور DNS ذخیره‌شده خوانده نشد.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>یک حالت مسیریابی ذخیره‌شده خوانده نشد؛ تا انتخاب یک حالت، همهٔ ترافیک از VPN عبور می‌کند.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>فهرست ذخیره‌شدهٔ خبرهای خوانده‌شده خوانده نشد.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>پیکربندی‌های ذخیره‌شدهٔ XRay خوانده نشد.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>یک فهرست ذخیره‌شدهٔ سایت‌ها خوانده نشد.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>یک فهرست ذخیره‌شدهٔ برنامه‌ها خوانده نشد.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>موقعیت‌های ذخیره‌شدهٔ علاقه‌مندی‌ها خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>نوشتن در پوشهٔ %1 ممکن نیست (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>نوشتن در فایل ممکن نیست (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>دیسک پر است</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>فایل تنظیمات به طور کامل خوانده نشد.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 نسخه‌ای از آن به همان شکل در %2 نگه داشته شد؛ برنامه با آنچه توانست بخواند ادامه می‌دهد.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>برخی تنظیمات خوانده نشد.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>فایل نوشته نشد (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 نسخه‌ای از آن نگه داشته نشد؛ برنامه با آنچه توانست بخواند ادامه می‌دهد و چیزی از آنچه نتوانست بخواند را تغییر نمی‌دهد.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>نمی‌توان تغییرات تنظیمات را در %1 ذخیره کرد: %2. این تغییرات با بسته شدن برنامه از دست می‌روند.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>این یک پیوند نمادین است و برنامه از طریق پیوند نمادین نمی‌نویسد</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>فایل خوانده نمی‌شود (%1)</translation>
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
        <translation>فهرست ذخیره‌شدهٔ سرورها به طور کامل خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>انتخاب زبان</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>آدرس سرور خالی است</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>آدرس IPv6 پس از «%» فقط می‌تواند یک نام یا شمارهٔ سادهٔ رابط داشته باشد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>نه آدرس IP کامل نوشته‌شده است و نه نام میزبانی از حروف، ارقام، خط تیره و نقطه</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>اشتراک منقضی شده است. لطفاً تمدید کنید</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>اشتراک به‌زودی منقضی می‌شود</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>تنظیمات سرور</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>هنگام تلاش برای برقراری اتصال نمی‌توان سرور را تغییر داد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان سرور را تغییر داد</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>پیکربندی‌های قدیمی API v1 دیگر پشتیبانی نمی‌شوند. برای ادامه، این سرور را حذف کنید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>برای پاک کردن این پیکربندی قدیمی از گزینهٔ حذف استفاده کنید.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>پورت</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>رمز عبور</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>پنهان کردن رمز عبور</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>نمایش رمز عبور</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>یک نشانی IPv4 یا IPv6 وارد کنید، مانند 1.1.1.1 یا 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>همهٔ تنظیمات به مقادیر پیش‌فرض بازنشانی شدند</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>فایل %1 ذخیره نشد: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>فیلترها</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>مرتب‌سازی</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>بر اساس منطقه</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>به ترتیب الفبا</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>اشتراک %1 منقضی شده است</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>برای ادامهٔ استفاده از VPN، اشتراک را تمدید کنید</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>تمدید</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>این ایمیل قبلاً برای فعال‌سازی دورهٔ آزمایشی استفاده شده است. از سرویس راضی هستید؟ به Premium ارتقا دهید</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>پیکربندی API حذف شد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>سرور «%1» حذف شد</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 با موفقیت نصب شد.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>پیکربندی API دوباره بارگیری شد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>کشور اتصال با موفقیت به %1 تغییر کرد</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>برای ادامه، ارقام داخل تصویر را وارد کنید</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>بازدید از وب‌سایت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>با ادامه، &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;شرایط استفاده&lt;/a&gt; و &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;سیاست حفظ حریم خصوصی&lt;/a&gt; را می‌پذیرید</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>یک مقدار معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>این فیلد نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>اگر به‌روزرسانی نصب نشد، به ما پیام دهید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>در گفت‌وگو پاسخ می‌دهیم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>ایمیل پشتیبانی</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>دانلود دستی به‌روزرسانی</translation>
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
        <translation>نامشخص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>در حال آماده‌سازی</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>در حال اتصال مجدد...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند. باید اتصال را دوباره به اشتراک بگذارید.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>پیکربندی سرور به‌روزرسانی می‌شود. همهٔ کاربرانی که اتصال را با آن‌ها به اشتراک گذاشته‌اید، دیگر نمی‌توانند به آن وصل شوند. باید اتصال را دوباره به اشتراک بگذارید.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>پیکربندی سرور به‌روزرسانی می‌شود. اگر XRay روی سرور قدیمی باشد، کانتینر با نسخهٔ فعلی از نو ساخته می‌شود؛ اتصال‌هایی که قبلاً به اشتراک گذاشته شده‌اند همچنان کار می‌کنند.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>اکنون سرور تغییر نمی‌کند. تنظیمات جدید دفعهٔ بعد که وصل شوید اعمال می‌شوند.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: یک آدرس IP یا نام دامنهٔ معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>میزبان: یک آدرس IP یا نام دامنهٔ معتبر وارد کنید</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: فقط یکی از maxConcurrency یا maxConnections را تنظیم کنید، نه هر دو</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>قالب JSON نامعتبر است</translation>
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
        <translation>هیچ</translation>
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
        <translation>ذخیره</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>تنظیمات ذخیره شود؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>تا زمانی که اتصال فعال است نمی‌توان تنظیمات را تغییر داد</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>پیوند از %1 استفاده می‌کند که این برنامه پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>تنظیم «%1» پیوند کنار گذاشته شد.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>نشانی IPv6 پیوند کروشهٔ بسته ندارد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>پس از نشانی پیوند چیزی جز درگاه آمده است.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>درگاه پیوند عدد نیست.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورت باید بین 1 تا 65535 باشد</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>لینک VLESS باید با vless:// شروع شود</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>تنظیمات XHTTP پیوند (extra) یک شیء JSON نیست.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>تنظیم XHTTP «%1»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>مقدار تنظیم XHTTP «%1» پیوند از نوع نادرست است.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>میزبان خالی است</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>پیوند نشانی درست‌ساختی نیست.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>پورت وجود ندارد</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>سرآیند استتار روی TCP خام (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>انتقال %1 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>امنیت %1 پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لینک کلید عمومی REALITY (pbk) ندارد</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid وجود ندارد</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>آدرس را بدون پورت وارد کنید: پورت فیلد جداگانه‌ای دارد</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>آدرس IPv4 از چهار عدد بین 0 تا 255 بدون صفر ابتدایی تشکیل می‌شود</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>دستگاه‌های دیگر به آدرس loopback، نامشخص، link-local یا multicast دسترسی ندارند</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>آدرس IPv6 را بدون نام رابط وارد کنید</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>این یک آدرس IPv6 معتبر نیست</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>پورت باید بین 1 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>پورت باید بین 1 و 65535 باشد و بدون صفرهای ابتدایی نوشته شود</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU باید بین 576 و 65535 باشد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU باید بین 576 و 65535 باشد و بدون صفرهای ابتدایی نوشته شود</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>نام میزبان را وارد کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>نام میزبان نمی‌تواند فاصله داشته باشد</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>نام میزبان حداکثر 253 نویسه است</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>این نام را نمی‌توان به نام میزبان ASCII تبدیل کرد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>هر بخش نام میزبان از 1 تا 63 حرف، رقم یا خط تیره تشکیل می‌شود و با خط تیره شروع یا تمام نمی‌شود</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>یک نام میزبان کامل مانند vpn.example.com وارد کنید</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>گواهی به نام میزبان نیاز دارد، نه آدرس IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>نام میزبان یا آدرس IP را وارد کنید</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>این قالب اشتراک دیگر پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>این نوع قدیمی اشتراک Corvane دیگر در این نسخهٔ برنامه برای اتصال قابل استفاده نیست.
برای ادامه، سرور را از برنامه حذف کنید.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>هنگام اتصال فعال نمی‌توان سرور را حذف کرد</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>فایل %1 که نمایه به آن اشاره می‌کند، قابل خواندن نیست</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>فایل‌هایی که نمایه به آن‌ها اشاره می‌کند قابل خواندن نیستند: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>نمایه به فایل %1 با مسیر نسبی اشاره می‌کند: نمایه را از پوشهٔ خودش باز کنید</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>فایل %1 که نمایه به آن اشاره می‌کند، خارج از پوشهٔ نمایه است</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>فایل %1 که نمایه نام برده از طریق پیوند نمادین %2 در دسترس است که ممکن است حساب دیگری آن را ساخته یا تغییر داده باشد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>فایل %1 که نمایه به آن اشاره می‌کند، از طریق یک پیوند نمادین در دسترس است</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>فایل %1 که نمایه نام برده متعلق به حساب دیگری است</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>فایل %1 که نمایه نام برده یک فایل معمولی نیست</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>فایل %1 که نمایه به آن اشاره می‌کند، فایل کلید یا اطلاعات ورود نیست</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>نمایه فایل اطلاعات ورود پروکسی %1 را درون بلوک &lt;connection&gt; آورده است، جایی که OpenVPN نمی‌تواند آن را به صورت درون‌خطی بپذیرد</translation>
    </message>
</context>
</TS>
