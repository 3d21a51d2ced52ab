<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>لا يبدو أن العنوان عنوان IP صالح</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>تمت إضافة خادم DNS جديد: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>خادم DNS موجود بالفعل: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>تمت إزالة خادم DNS: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>تعذّر تحليل بيانات JSON من الملف: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>بيانات JSON ليست مصفوفة في الملف: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>اكتمل الاستيراد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>اكتمل التصدير</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>تعذّر حفظ الملف: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;غير متاح في منطقتك. إذا كانت VPN مفعّلة، فعطّلها وارجع إلى الشاشة السابقة وحاول مرة أخرى.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>تمت إضافة التطبيق: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>تمت إضافة هذا التطبيق من قبل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>تمت إضافة التطبيقات المحددة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>تمت إزالة التطبيق: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>أدخِل الأرقام الظاهرة في الصورة للمتابعة</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>الأرقام الظاهرة في الصورة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>الاتصال المتتالي</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>نقطة الاتصال والمنفذ المتتاليان هما عنوان ومنفذ خادم الدخول الذي يعيد توجيه حركة المرور إلى هذا الخادم. ستتصل ملفات تكوين العملاء الجديدة بهما بدلًا من عنوان هذا الخادم ومنفذه. لا تتغير ملفات التكوين الحالية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>نقطة الاتصال المتتالي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>سيُحفظ بالصيغة %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>منفذ الاتصال المتتالي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>لا يمكن قطع الاتصال أثناء تجهيز التكوين</translation>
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
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>جارٍ التجهيز...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>لا توجد نتائج لـ «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>لا توجد نتائج. تحقّق من الإملاء أو غيّر عبارة البحث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>لا توجد مواقع متاحة بعد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>الأمريكتان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>خاص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>شمال أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>غرب أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>وسط وشرق أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>جنوب أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>غرب آسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>آسيا الوسطى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>جنوب آسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>شرق آسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>جنوب شرق آسيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>أمريكا الوسطى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>الكاريبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>شمال أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>غرب أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>وسط أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>شرق أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>جنوب أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>أستراليا ونيوزيلندا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>ميلانيزيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>ميكرونيزيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>بولينيزيا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>دول الشمال الأوروبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>دول البلطيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>المملكة المتحدة وأيرلندا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>جنوب غرب أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>جنوب شرق أوروبا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>القوقاز وتركيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>شبه الجزيرة العربية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>بلاد الشام وبلاد الرافدين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>جزر الأنتيل الكبرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>جزر الأنتيل الصغرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>جزر البهاما وجنوب الكاريبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>الساحل الأفريقي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>خليج غينيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>غرب أفريقيا الأطلسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>شرق أفريقيا (البر الرئيسي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>جنوب شرق أفريقيا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>جزر المحيط الهندي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>القوائم المسموح بها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>المُنشأة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>للشبكات ذات القوائم المسموح بها</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>الدولة أو المنطقة</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>أدخِل رقمًا أو نطاقًا مثل 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>هل هذا خادمك؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>يعرّف الخادم نفسه بمفتاح %1، بصمته
%2
قارنها بالبصمة التي يعرضها الخادم. لا تتابع إلا إذا تطابقتا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>يعرّف الخادم نفسه بمفتاحه %1، بصمته
%2
قارنها بالبصمة التي يعرضها الخادم (ssh-keygen -l -f %3). لا تتابع إلا إذا تطابقتا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>الوثوق والمتابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>تُسقط سلسلة التكوين إعدادات mKCP التالية: %1، ومن يستوردها يستخدم القيم الافتراضية للمحرك بدلاً منها.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>لا يمكن تغيير البروتوكول أثناء محاولة إنشاء اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>لا يمكن تغيير البروتوكول أثناء وجود اتصال نشط</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>عرض الخوادم</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>إصدار CorvaneWG 2.0 قديم ولم يعد مدعومًا. لمواصلة الاستخدام يلزم تثبيت حاوية CorvaneWG 3.1 من جديد.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>بروتوكول VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>اختر بروتوكولًا مثبّتًا أو أضِف بروتوكولًا جديدًا</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>تقسيم النفق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>يتيح لك الاتصال ببعض المواقع أو التطبيقات عبر VPN وبغيرها مباشرةً</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>تقسيم النفق على الخادم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>مفعّل
لا يمكن تعطيله لهذا الخادم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>تقسيم النفق حسب المواقع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>يحتوي النص على مسافات قبل مخطط الرابط %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>يجب كتابة مخطط الرابط %1 بأحرف صغيرة.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>إعداد %1 في الملف غير مدعوم وتم تجاهله.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>يحتوي الملف على %1 من أقسام [Peer]، لكن البرنامج يدعم نظيرًا واحدًا لكل اتصال. استورد كل نظير كاتصال مستقل.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>السطر %1 (Endpoint) ليس اسم مضيف مع منفذ اختياري.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>لا يحتوي الملف على Endpoint.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>ينقص الملف أحد الحقول PrivateKey أو Address أو PublicKey.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>القيمة ليست نصًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>القيمة ليست مفتاحًا من 32 بايت بترميز base64 القياسي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>القيمة ليست قائمة عناوين ببادئات اختيارية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>القيمة ليست اسم مضيف ولا عنوانًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>القيمة ليست رقم منفذ من 1 إلى 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>القيمة ليست رقمًا من 576 إلى 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>القيمة ليست رقمًا أو نطاقًا من 0 إلى 65535.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>القيمة ليست قائمة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>تحتوي القيمة على %1 نطاقات، أكثر من %2 المسموح بها للاتصال الواحد.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>تحتوي القيمة على إدخال ليس نصًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>تحتوي القيمة على إدخال ليس نطاق عناوين.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>القيمة ليست بصيغة المعامل الخاص بها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>القيمة مفقودة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>القيمة غير صالحة.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>يحتوي السطر على محرف تحكم أو علامة ترتيب البايتات أو محرف خارج ASCII.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>السطر أطول من 253 بايت التي يقرؤها OpenVPN سطرًا واحدًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>قد يقرأ OpenVPN السطر بطريقة أخرى: تحقق من علامات الاقتباس والشرطات المائلة العكسية والوسوم فيه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>يفتح السطر كتلة غير مسموح بها هنا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>هناك كتلة لا تنتهي، أو تنتهي داخل كتلة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>محتوى %1 ليس المفتاح أو الشهادة أو بيانات الاعتماد التي ينبغي أن يكونها.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>عدد وسائط التوجيه %1 لا يقبله OpenVPN.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>يحدد التوجيه %1 نقلًا ليس نقل عميل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>للتوجيه %1 قيمة لا يدعمها البرنامج.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>يشير التوجيه %1 إلى ملف: استورد ملف التعريف من جديد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>تتعذّر قراءة الملف الذي يشير إليه التوجيه %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>السطر %1 من ملف تعريف OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>يرفض الاتصال مستند Xray هذا: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>يُستبعد %1 الخاص بالمستند عند الاتصال.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>المخرج %1 في المستند يحمل حركة المرور، والاتصال لا يدعم بروتوكوله أو نقله.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>يُستبعد المخرج %1 في المستند عند الاتصال.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>يستخدم ملف التعريف مفتاحًا ثابتًا (secret) بدلًا من TLS، وهذا البرنامج لا يدعم ذلك.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>لا يحدد ملف التعريف أي طريقة لمصادقة العميل: استخدم cert وkey أو pkcs12 أو auth-user-pass.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>عنوان الخادم في %1 مرفوض: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>لم يُستورد الخادم %1 من الاشتراك: يُستورد خادمه الأول فقط.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (السطر %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>%1 الخاص بالاتصال: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>السطر %1: لا يعرف WireGuard قسمًا باسم [%2].</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>السطر %1 (%2) يقع قبل أي قسم.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>السطر %1 (%2) مكانه في القسم [%3]، وليس في [%4].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>لا يحتوي الملف على قسم [Peer]: لا يحدد أي خادم للاتصال به.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>السطر %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>نطاق بحث DNS ‏%1 غير مدعوم وتم تجاهله.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>يُدعم خادما DNS فقط: تم تجاهل %1.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>مضيف الرابط</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>يحتوي هذا التكوين على إعداد OpenVPN. قد تتضمن تكوينات OpenVPN نصوصًا برمجية ضارة، لذا لا تضفه إلا إذا كنت تثق تمامًا بمصدره. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;عُثر في التكوين المستورد على أسطر قد تكون خطرة:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>مفتاح خاص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>اسم المستخدم وكلمة المرور للوكيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>مفتاح TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>قائمة إبطال الشهادات، تُقرأ من جديد عند كل اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>شهادة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;يُدرج ملف التعريف في التكوين الملفات التالية من هذا الكمبيوتر:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;تُستبعد أسطر ملف التعريف التالية عند الاتصال: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>استُعيدت الإعدادات السابقة على الخادم؛ ولم تتغير الإعدادات المحفوظة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>تعذّرت استعادة الإعدادات السابقة على الخادم (%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>يحتوي عنوان IP للخادم على أكثر من فاصل منفذ &quot;:&quot;. اكتب عنوان IPv6 مع منفذ بالشكل [العنوان]:المنفذ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>يجب أن يكون عنوان IP للخادم بين القوسين عنوان IPv6، مكتوبًا بالشكل [العنوان] أو [العنوان]:المنفذ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>عنوان IP للخادم ليس عنوان IP مكتوبًا كاملًا ولا اسم مضيف من حروف وأرقام وشرطات ونقاط</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>عُثر على %1 على الخادم لكنه لم يُضف: %2 أزِله من صفحة الخادم أو ثبّته مرة أخرى.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>تم تثبيت %1 بنجاح. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 مثبّت بالفعل على الخادم. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
تمت إضافة الحاويات التي كانت مثبّتة على الخادم من قبل</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
عُثر على حاويات مثبّتة مسبقًا على الخادم. تمت إضافة جميع الحاويات المثبّتة إلى التطبيق</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>تمت إضافة الخادم بنجاح</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>تمت إعادة تشغيل الخادم «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>تم تحديث الحزم على الخادم «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>تمت إزالة جميع الحاويات من الخادم «%1»</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>تمت إزالة الخادم «%1»</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>تم نسيان المفتاح المحفوظ لـ «%1». سيُحفظ المفتاح الذي يعرضه الخادم عند الاتصال التالي.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>تم تحديث الإعدادات بنجاح</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>تم مسح ملف تعريف %1 المخزّن</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>تمت إزالة %1 من الخادم «%2»</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>تعذّر تحليل بيانات JSON: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>بيانات JSON ليست مصفوفة</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>لا تُوجَّه مواقع IPv6 إلا عبر الأنفاق المبنية على WireGuard: أنفاق OpenVPN وXray تحجب IPv6، فلا يمكن الوصول إلى هذه المواقع عبرها.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>تمت إضافة موقع جديد: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>تمت إزالة الموقع: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>تم مسح قائمة المواقع!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>اكتمل الاستيراد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>اكتمل التصدير</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>تعذّر حفظ الملف: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>متاح في Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>تعذّر تشغيل الوكيل بسبب خطأ داخلي. جرّب إعادة تشغيل التطبيق</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>تعذّر تشغيل الوكيل المحلي. تحقّق من أن المنفذ متاح</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>توقف الوكيل المحلي لأنه تم تشغيل VPN</translation>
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
        <translation>الأدنى</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>إشعار VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>تم اكتشاف شبكة غير آمنة: </translation>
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
        <translation>تم الاتصال بـ VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>تم قطع الاتصال بـ VPN</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>التوجيه %1، السطر %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>جارٍ إزالة الخدمات من %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>لا يستغرق ذلك عادةً أكثر من 5 دقائق</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>نقطة اتصال البوابة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>مخازن وكلاء البوابة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>المفتاح العام للبوابة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>تم حفظ الإعدادات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>بيئة بوابة التطوير</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>لا يمكن تغيير البروتوكول أثناء محاولة إنشاء اتصال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>لا يمكن تغيير البروتوكول أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>تم تفعيل تسجيل السجلات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>تم تفعيل بوابة التطوير</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>تم تفعيل تقسيم النفق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>تم تعطيل تقسيم النفق</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - عدد الحزم العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - الحد الأدنى لحجم الحزمة العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - الحد الأقصى لحجم الحزمة العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - الحزمة العشوائية الخاصة الأولى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - الحزمة العشوائية الخاصة الثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - الحزمة العشوائية الخاصة الثالثة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - الحزمة العشوائية الخاصة الرابعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - الحزمة العشوائية الخاصة الخامسة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - حشو إضافي للمحتوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - تجديد المفاتيح بعد مدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - مهلة تجديد المفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - الرفض بعد مدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - مهلة إبقاء الاتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - أقصى عدد لمحاولات المصافحة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - حجم الحشو العشوائي لحزمة البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - حجم الحشو العشوائي لحزمة الرد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - حجم الحشو العشوائي لحزمة رد Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - حجم الحشو العشوائي لحزمة النقل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - الترويسة المميزة لحزمة البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - الترويسة المميزة لحزمة الرد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - الترويسة المميزة لحزمة Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - الترويسة المميزة لحزمة النقل</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>إعدادات CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>يجب أن تكون قيمة MTU بين 576 و65535</translation>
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
        <translation>إعدادات الخادم</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - عدد الحزم العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - الحد الأدنى لحجم الحزمة العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - الحد الأقصى لحجم الحزمة العشوائية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - حجم الحشو العشوائي لحزمة البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - حجم الحشو العشوائي لحزمة الرد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - حجم الحشو العشوائي لحزمة رد Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - حجم الحشو العشوائي لحزمة النقل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - الترويسة المميزة لحزمة البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - الترويسة المميزة لحزمة الرد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - الترويسة المميزة لحزمة Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - الترويسة المميزة لحزمة النقل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - الحزمة العشوائية الخاصة 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - الحزمة العشوائية الخاصة 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - الحزمة العشوائية الخاصة 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - الحزمة العشوائية الخاصة 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - الحزمة العشوائية الخاصة 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - حشو إضافي للمحتوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - تجديد المفاتيح بعد مدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - مهلة تجديد المفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - الرفض بعد مدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - مهلة إبقاء الاتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - أقصى عدد لمحاولات المصافحة</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>يجب أن تكون قيم الحقول H1-H4 فريدة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>يجب ألا تساوي قيمة الحقل S1 + حجم رسالة البدء (148) مجموعَ S2 + حجم رسالة الرد (92) + S3 + حجم رد Cookie (64) + S4 + حجم حزمة النقل (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>إعدادات CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>الشبكة الفرعية لعناوين VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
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
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>إعدادات OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>الشبكة الفرعية لعناوين VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>بروتوكول الشبكة</translation>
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
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>التفاوض التلقائي على التشفير</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>التجزئة</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>خوارزمية التشفير</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>مصادقة TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>حظر طلبات DNS خارج VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>أوامر إضافية لتكوين العميل</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>أوامر إضافية لتكوين الخادم</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>إزالة %1 من الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>لا يمكن إزالة حاوية نشطة</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>إعدادات %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>عرض خيارات الاتصال</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>خيارات اتصال %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>إعدادات WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>يجب أن تكون قيمة MTU بين 576 و65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>إعدادات الخادم</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>إعدادات WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>الشبكة الفرعية لعناوين VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>التدفق</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>للتطبيقات التي تتطلب QUIC. قد تتوقف المتصفحات عن تحميل الصفحات.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>لا يتوفر xtls-rprx-vision إلا مع نقل RAW (TCP) وأمان TLS أو Reality.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>بلا</translation>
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
        <translation>لا يدعم نقل mKCP بروتوكول REALITY. استخدم «بلا» أو TLS.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>البصمة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>اسم الخادم (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>أدخِل عنوان IP أو اسم نطاق صالحًا</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>إعادة إنشاء XRay بمفاتيح جديدة؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>إعدادات XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>المزيد عن الإعدادات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>النقل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>التدفق</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>إعادة ضبط الإعدادات؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>ستُعاد جميع إعدادات XRay إلى قيمها الافتراضية.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>أُعيدت الإعدادات إلى القيم الافتراضية. اضغط «حفظ» لتطبيقها على الخادم.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>حفظ تكوين XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>ملفات JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>تم حفظ التكوين</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>فتح تكوين XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>تم استيراد التكوين بنجاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>تعذّر استيراد التكوين</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>تكوينات XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>إنشاء تكوين من الإعدادات الحالية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>بتنسيق JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>التكوينات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>لا توجد تكوينات محفوظة بعد.
أنشئ واحدًا من الإعدادات الحالية.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>تطبيق التكوين</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>تصدير التكوين</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>حذف التكوين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>حذف التكوين؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>النقل</translation>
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
        <translation>للمستخدمين المتقدمين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>إعدادات mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>الفاصل الزمني للإرسال (مللي ثانية). النطاق المسموح: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>سعة الرفع (ميغابايت/ث). الحد الأقصى: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>سعة التنزيل (ميغابايت/ث). الحد الأقصى: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>أقصى حجم للحزمة بالبايت. النطاق: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>مُضاعِف نافذة الازدحام. الحد الأدنى: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>نافذة الإرسال بالبايت. يجب ألا تقل عن MTU. اتركها فارغة ليحددها Xray.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>ملف تعريف HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>أدخِل عنوان IP أو اسم نطاق صالحًا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>تعطيل ترويسة gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>تعطيل ترويسة SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>الجلسة والتسلسل</translation>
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
        <translation>موضع البيانات المرفوعة داخل الطلب</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>تشكيل حركة المرور</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>حجم أجزاء الرفع بالبايت. الحد الأقصى: 2147483647. القيمة 0 = إيقاف.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>أقصى عدد لطلبات POST المخزّنة مؤقتًا. النطاق: 0–2147483647.</translation>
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
        <translation>الحشو وتعدد الإرسال</translation>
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
        <translation>مفعّل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>معطّل</translation>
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
        <translation>النطاق</translation>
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
        <translation>افتراضي</translation>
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
        <translation>حدّد إما maxConcurrency أو maxConnections، وليس كليهما</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>مدة keep-alive لـ HTTP. عدد صحيح، ويمكن أن يكون سالبًا.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>خدمة DNS مثبّتة على خادمك، ولا يمكن الوصول إليها إلا عبر VPN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>عنوان DNS هو نفسه عنوان خادمك. يمكنك تكوين DNS من الإعدادات، في تبويب الاتصالات.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>إزالة %1 من الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>لا يمكن إزالة CorvaneDNS من خادم قيد التشغيل</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>الإعدادات مقفلة: انتهت مهلة الاتصال (رمز الخطأ %1). أعِد فتح الصفحة للمحاولة مجددًا.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>يجب أن يتكون وسم الوكيل من 32 حرفًا ست عشريًا بالضبط (0-9، A-F)، أو اتركه فارغًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>أدخِل اسم نطاق صالحًا</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>أدخِل عنوان IPv4 صالحًا</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>عنوان IP الداخلي لـ NAT: أدخِل عنوان IPv4 صالحًا</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>رابط الاتصال عبر Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>اقرأ المزيد عن هذه الإعدادات</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>استخدم رابط الاتصال عبر Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>نسخ</translation>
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
        <translation>تم النسخ</translation>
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
        <translation>أو أدخِل بيانات الوكيل يدويًا.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>المفتاح السري</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>كيفية القيام بذلك</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>إزالة %1 من الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>سيتوقف الوكيل وسيفقد جميع المستخدمين إمكانية الوصول.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>تعذّر الوصول إلى الخادم — الإعدادات غير متاحة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>المفتاح السري الأساسي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>لم يُنشأ بعد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>إنشاء مفتاح سري جديد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>إنشاء مفتاح سري جديد؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>ستتوقف جميع روابط الاتصال الحالية عن العمل. سيحتاج المستخدمون إلى روابط جديدة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>المضيف العام / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>اتركه فارغًا لاستخدام عنوان IP للخادم تلقائيًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>سيُحفظ بالصيغة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ يحل هذا محل عنوان IP للخادم في روابط الاتصال. تأكد من أن هذا المضيف/النطاق يشير إلى خادمك.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>منفذ الخادم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>قد لا يعمل FakeTLS على منافذ غير 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>اختر القناة المروَّجة عبر %1؛ الوسم هو الأحرف الست عشرية الـ 32 من رسالة البوت، أو اتركه فارغًا.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>وسم القناة المروَّجة (اختياري)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>32 حرفًا ست عشريًا من %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>يجب أن يتكون وسم الوكيل من 32 حرفًا ست عشريًا بالضبط (0-9، A-F).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>يجب أن يتكون وسم الوكيل من 32 حرفًا ست عشريًا بالضبط (0-9، A-F). اتركه فارغًا إن لم تستخدمه.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>احصل على وسم من</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>وضع النقل</translation>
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
        <translation>MTProto القياسي</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>نطاق FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>يُرمَّز النطاق داخل المفتاح السري لعميل FakeTLS (ee + base_secret + hex(domain)). يجب أن يدعم HTTPS / TLS 1.3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ تغيير النطاق سيُبطل جميع روابط اتصال FakeTLS الصادرة سابقًا.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>مفاتيح سرية إضافية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>أضِف مفاتيح سرية إضافية للانتقال التدريجي دون قطع اتصال المستخدمين الحاليين.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>رابط الويب</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>رابط التطبيق</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>إضافة مفتاح سري إضافي</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>وضع العمليات العاملة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>يُضبط عدد العمليات العاملة على 0 تلقائيًا في وضع FakeTLS.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>عدد العمليات العاملة</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>عنوان IP الداخلي</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>تحديث التشخيص</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>المنفذ العام قابل للوصول</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>خوادم Telegram قابلة للوصول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>العملاء المتصلون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>آخر تحديث للتكوين</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>نقطة الإحصاءات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>اضغط ↻ لتحديث التشخيص</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>إذا غيّرت الإعدادات فسيتغير رابط الاتصال بالوكيل، ولن يعمل الرابط القديم.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>إعدادات MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>لا يوجد اتصال بالإنترنت. اتصل بالإنترنت لتغيير إعدادات MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>تم تشغيل MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>تم إيقاف MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>انشر MTProxy أولًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>رابط الاتصال بـ MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>حذف MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>تفعيل MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>فعّل MTProxy لتعديل الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>تم حفظ المفتاح السري الجديد. سيُطبَّق عند تشغيل MTProxy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>الخادم خلف NAT / جسر Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>فعّله إذا كان خادمك لا يمكن الوصول إليه مباشرة من الإنترنت، مثل Docker أو شبكة خاصة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>عنوان IP الخارجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>عنوان IP الخارجي لـ NAT: أدخِل عنوان IPv4 صالحًا</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>لتوصيل مجلد SFTP البعيد كمحرك أقراص محلي، اتبع الخطوات التالية: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. ثبّت أحدث إصدار من WinFsp.&lt;br&gt;2. ثبّت أحدث إصدار من SSHFS-Win.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. ثبّت أحدث إصدار من macFUSE.&lt;br&gt;2. ثبّت أحدث إصدار من SSHFS.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>لم يتم توصيل المجلد: لم يتم الوثوق بمفتاح الخادم.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>تم تحديث الإعدادات بنجاح</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>إعدادات SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>توصيل المجلد بالجهاز</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>تعليمات مفصّلة</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>لا يمكن أن تكون كلمة المرور فارغة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>لا يمكن أن يكون اسم المستخدم فارغًا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>تم تحديث الإعدادات بنجاح</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>إعدادات SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>تغيير إعدادات الاتصال</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>الإعدادات مقفلة: انتهت مهلة الاتصال (رمز الخطأ %1). أعِد فتح الصفحة للمحاولة مجددًا.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>لا يوجد اتصال بالإنترنت. اتصل بالإنترنت لتغيير إعدادات TProxy.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>أدخِل بريدًا إلكترونيًا صالحًا لشهادة TLS</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>تم تشغيل TProxy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>تم إيقاف TProxy</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>إعدادات TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>اقرأ المزيد عن وكيل Telegram WEB</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>استخدم رابط وكيل Telegram WEB</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>حدّد اسم المضيف أولًا</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>رابط الاتصال عبر Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>رابط وكيل TProxy WEB</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>أو أدخِل بيانات الوكيل يدويًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>المفتاح السري</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>كيفية القيام بذلك</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>يتطلب عميل Telegram يدعم WEB (نسخة تجريبية لسطح المكتب). لن تعمل روابط MTProxy التقليدية.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>حذف TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>إزالة %1 من الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>سيتوقف الوكيل وسيفقد جميع المستخدمين إمكانية الوصول.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>تفعيل TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>فعّل TProxy لتعديل الإعدادات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>تعذّر الوصول إلى الخادم — الإعدادات غير متاحة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>سيُحفظ بالصيغة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>مطلوب. وجّه سجل DNS من النوع A إلى هذا الخادم. لا تضع CDN أمامه.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>بريد ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>يستخدمه Caddy لإصدار شهادة Let&apos;s Encrypt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>وضع الناقل</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>العمليات العاملة لـ MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>إعدادات Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>لا يوجد اتصال بالإنترنت. اتصل بالإنترنت لتغيير إعدادات Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>تم تشغيل Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>تم إيقاف Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>انشر Telemt أولًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>رابط الاتصال بـ Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>حذف Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>تفعيل Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>فعّل Telemt لتعديل الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>تم حفظ المفتاح السري الجديد. سيُطبَّق عند تشغيل Telemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>تعيين عنوان IP العام يدويًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>يكتشف الوكيل عنوان IP العام تلقائيًا افتراضيًا. فعّل هذا الخيار لتعيينه يدويًا، مثلًا عندما يكون الخادم خلف NAT / جسر Docker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>عنوان IP العام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>عنوان IP العام: أدخِل عنوان IPv4 صالحًا</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>تم تحديث الإعدادات بنجاح</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>إعدادات موقع Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>عنوان الموقع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>استخدم &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; لفتح هذا العنوان.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>بعد إنشاء موقع onion، تحتاج شبكة Tor إلى بضع دقائق لإتاحته للاستخدام.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>عند تكوين WordPress، اضبط عنوان onion هذا كنطاق للموقع.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>الأخبار والإشعارات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>حول VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>وحدة تحكم المطوّر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>لديك أحدث إصدار من VadevodIVE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>تعذّر التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>ادعم Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane تطبيق مجاني ومفتوح المصدر. يمكنك دعم المطوّرين إذا أعجبك.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>مجموعة Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>لمناقشة الميزات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>بوت الدعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>للمساعدة في استخدام التطبيق</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>للمراجعات والإبلاغ عن الأخطاء</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>استكشف الشيفرة المصدرية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>زيارة الموقع الرسمي</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>نسخ الإصدار</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>لا يمكن تغيير موقع الخادم أثناء محاولة إنشاء اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>لا يمكن تغيير موقع الخادم أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>لديك بالفعل %1 من المواقع في المفضلة. أزِل أحدها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>معلومات الخدمة</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>انتهى الاشتراك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>الاشتراك على وشك الانتهاء</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>تجديد الاشتراك</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>لا يمكن إلغاء ربط الجهاز أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>لا يمكن إلغاء ربط الجهاز أثناء تشغيل الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>هل تريد بالتأكيد إلغاء ربط هذا الجهاز؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>إعادة تحميل تكوين API</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>سيؤدي هذا إلى إلغاء ربط الجهاز باشتراكك. يمكنك إعادة ربطه في أي وقت بالضغط على &quot;%1&quot; في إعدادات الاشتراك على الجهاز.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>الأجهزة النشطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>إدارة الأجهزة المتصلة حاليًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>يمكنك العثور على المعرّف في تبويب الدعم، أو في الإصدارات الأقدم من التطبيق بالضغط على «+» ثم النقاط الثلاث أعلى الصفحة.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (الجهاز الحالي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>معرّف الدعم: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>آخر تحديث: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>كيفية الاتصال على جهاز آخر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>أدلة الإعداد على موقع Corvane</translation>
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
        <translation>أجهزة التوجيه</translation>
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
        <translation>حفظ تكوين VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>ملفات التكوين (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>تم حفظ ملف التكوين</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>تم إبطال التكوين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>إنشاء ملف تكوين %1 جديد؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>سيتوقف ملف التكوين السابق عن العمل، ولن يكون الاتصال به ممكنًا</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>إبطال ملف تكوين %1 الحالي؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>لديك بالفعل %1 من المواقع في المفضلة. أزِل أحدها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>ملفات التكوين</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>لإعداد جهاز التوجيه أو تطبيق CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>تتوفر تكوينات جديدة لبعض المواقع. نوصي بتحديث الملفات</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>تنزيل ملف التكوين</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>خيارات ملف التكوين</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>ملف تكوين %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>إنشاء ملف تكوين جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>سيتوقف الملف الذي أُنشئ سابقًا عن العمل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>إبطال ملف التكوين الحالي</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>يستخدمه خادم آخر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>قيد التشغيل: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>إعادة تحميل تكوين API؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>لا يمكن إعادة تحميل تكوين API أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>هل تريد بالتأكيد إلغاء ربط هذا الجهاز؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>إعادة تحميل تكوين API</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>سيؤدي هذا إلى إلغاء ربط الجهاز باشتراكك. يمكنك إعادة ربطه في أي وقت بالضغط على &quot;%1&quot; في إعدادات الاشتراك على الجهاز.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>لا يمكن إلغاء ربط الجهاز أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>لا يمكن إلغاء ربط الجهاز أثناء تشغيل الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>إزالة من التطبيق؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>لا يمكن إزالة الخادم أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>لا يمكن إزالة الخادم أثناء تشغيل الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>انتهى الاشتراك</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>الاشتراك على وشك الانتهاء</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>تجديد الاشتراك</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>حالة الاشتراك</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>صالح حتى</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>الاتصالات النشطة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>تم تحديث التكوينات لبعض الدول. نزّل ملفات التكوين المحدّثة وثبّتها</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>مفتاح الاشتراك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>للاتصال على أجهزة أخرى</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>ملفات التكوين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>إدارة ملفات التكوين</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>الأجهزة النشطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>إدارة الأجهزة المتصلة حاليًا</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>كيفية الاتصال على جهاز آخر</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>إلغاء ربط هذا الجهاز</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>إزالة من التطبيق</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>حفظ تكوين VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>ملفات التكوين (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>تم حفظ ملف التكوين</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>مفتاح اتصال %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>نسخ المفتاح</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>حفظ المفتاح كملف</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>عرض نص المفتاح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>مفتاح اشتراك %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>لقراءة رمز QR في تطبيق Corvane، اضغط + في القائمة الرئيسية ← «رمز QR»</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>فريق الدعم الفني جاهز لمساعدتك في أي وقت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>بريد الفواتير والطلبات</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>معرّف الدعم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>لا يمكن تغيير إعدادات تقسيم النفق أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>تقسيم النفق للتطبيقات</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>عبر VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>مباشرةً</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>التطبيقات المدرجة في القائمة لا تمر عبر VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>التطبيقات المدرجة في القائمة فقط تمر عبر VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>إزالة %1؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>اسم التطبيق</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>تشغيل التطبيق في كل مرة يبدأ فيها تشغيل الجهاز</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>الاتصال التلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>الاتصال بـ VPN عند بدء التطبيق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>البدء مصغّرًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>تشغيل التطبيق مصغّرًا (يعمل مع تفعيل خيار التشغيل التلقائي)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>إشعار الأخبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>إظهار أيقونة إشعار للأخبار غير المقروءة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>التحقق من التحديثات تلقائيًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>التحقق من وجود إصدار جديد عند بدء التشغيل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>تسجيل السجلات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>إعادة ضبط الإعدادات وإزالة جميع البيانات من التطبيق</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>إعادة ضبط الإعدادات وإزالة جميع البيانات من التطبيق؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>ستُعاد جميع الإعدادات إلى قيمها الافتراضية. ستبقى جميع خدمات VadevodIVE المثبّتة على الخادم.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>لا يمكن إعادة ضبط الإعدادات أثناء وجود اتصال نشط</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>ملفات النسخ الاحتياطي (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>حفظ ملف النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>تم حفظ ملف النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>فتح ملف نسخة احتياطية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>استيراد الإعدادات من ملف نسخة احتياطية؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>سيُعاد ضبط جميع الإعدادات الحالية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>لا يمكن الاستعادة من النسخة الاحتياطية أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>انسخ تكوينك احتياطيًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>يمكنك حفظ إعداداتك في ملف نسخة احتياطية لاستعادتها عند تثبيت التطبيق في المرة القادمة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>ستحتوي النسخة الاحتياطية على كلمات المرور والمفاتيح الخاصة لجميع الخوادم المضافة إلى VadevodIVE. احفظ هذه المعلومات في مكان آمن.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>إنشاء نسخة احتياطية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>استخدام CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>إذا كان CorvaneDNS مثبّتًا على الخادم</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>خوادم DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>عند عدم استخدام CorvaneDNS أو عدم تثبيته</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>تقسيم النفق حسب المواقع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>يتيح لك اختيار المواقع التي تريد الوصول إليها عبر VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>مفتاح القطع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>يحظر اتصالات الشبكة دون VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>لا يمكن أن يكون DNS الأساسي فارغًا</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>تم حفظ الإعدادات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>استعادة إعدادات DNS الافتراضية؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>تمت إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>الخادم الافتراضي لا يدعم DNS مخصصًا</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>خوادم DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>إذا لم يكن CorvaneDNS مستخدمًا أو مثبّتًا</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS الأساسي</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS الثانوي</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitch</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitch.qml" line="+47"/>
        <location line="+12"/>
        <source>KillSwitch</source>
        <translation>مفتاح القطع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KillSwitch settings cannot be changed during an active connection</source>
        <translation>لا يمكن تغيير إعدادات مفتاح القطع أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>فعّله لضمان مرور حركة الشبكة عبر نفق VPN آمن، ومنع كشف عنوان IP واستعلامات DNS عن طريق الخطأ إذا انقطع الاتصال</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>مفتاح القطع المرن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>يُحظر الوصول إلى الإنترنت إذا انقطع اتصال VPN بشكل غير متوقع</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>استثناءات DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>ستبقى خوادم DNS المدرجة هنا متاحة عند تفعيل مفتاح القطع.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>ملفات العناوين (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>فتح ملف عناوين</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>حفظ العناوين</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>استثناءات DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>ستبقى خوادم DNS المدرجة هنا متاحة عند تفعيل مفتاح القطع</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>حذف %1؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>عنوان IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>استيراد / تصدير العناوين</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>إضافة العناوين المستوردة إلى العناوين الحالية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>استبدال قائمة العناوين</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>حفظ قائمة العناوين</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>المنفذ مطلوب</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>يجب أن يكون المنفذ بين %1 و%2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>المنفذ %1 مستخدم بالفعل على هذا الجهاز. اختر منفذًا آخر</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>تم حفظ المنفذ: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>الوكيل المحلي متاح فقط في Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>تعذّر تحديد الخادم الحالي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>الوكيل المحلي مفعّل بالفعل لخادم آخر</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>تعذّر تفعيل الوكيل المحلي. تحقّق من المنفذ (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>توقف الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>المنفذ %1 مستخدم — تم اختيار المنفذ المتاح %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN متوقف. الوكيل المحلي يعمل: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>الوكيل المحلي يعمل: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>الوكيل المحلي</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>يمكن لبعض التطبيقات، كإضافة متصفح مثلًا، استخدام الخدمة المميزة عبر هذا الوكيل بدلًا من VPN. لا يمكن تفعيل VPN والوكيل المحلي في الوقت نفسه.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>الوكيل المحلي يعمل بالفعل لـ «%1». أوقفه هناك لاستخدامه مع هذا الخادم</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>العنوان والمنفذ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>تم النسخ: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>ملفات السجل (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>تم حفظ ملف السجل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>تعذّر حفظ السجلات. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>النفق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>لا توجد سجلات بعد</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>ملفات الأرشيف (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>مسح جميع السجلات؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>ستُحذف سجلات التطبيق والنفق من الجهاز ولا يمكن استعادتها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>تم مسح السجلات</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>تم حفظ ملف السجل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>تعذّر حفظ السجلات. حاول مرة أخرى لاحقًا</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>تسجيل السجلات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>تساعد السجلات فريق الدعم على معرفة سبب المشكلة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>تسجيل السجلات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>يتوقف التسجيل بعد 14 يومًا وتُحذف السجلات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>النفق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>أحداث الاتصال</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>أحداث التطبيق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>حفظ جميع السجلات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>أرشيف ZIP يضم السجلين</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>مسح جميع السجلات</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>الأخبار والإشعارات</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>لا يمكن إعادة تشغيل الخادم أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>تمت إضافة جميع الحاويات المثبّتة إلى التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>لم يُعثر على حاويات مثبّتة جديدة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>بعض التحديثات، مثل نواة جديدة، لا تسري إلا بعد إعادة التشغيل. هل تريد إعادة تشغيل الخادم الآن؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>البحث في الخادم عن خدمات Corvane المثبّتة سابقًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>أضِفها إلى التطبيق إن لم تكن معروضة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>تحديث حزم الخادم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>تثبيت تحديثات النظام بمدير حزم التوزيعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>هل تريد تحديث الحزم على الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>قد يستغرق التحديث عدة دقائق، وقد يُعاد تشغيل خدمات Corvane على الخادم لفترة وجيزة. لن يُعاد تشغيل الخادم نفسه.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>جارٍ تحديث الحزم على %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>قد يستغرق ذلك عدة دقائق</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>إعادة تشغيل الخادم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>هل تريد إعادة تشغيل الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>قد تستغرق إعادة التشغيل نحو 30 ثانية. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>إزالة الخادم من التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>هل تريد إزالة الخادم من التطبيق؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>ستبقى جميع خدمات VadevodIVE المثبّتة على الخادم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>لا يمكن إزالة الخادم أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>تنظيف الخادم من برامج Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>هل تريد تنظيف الخادم من برامج Corvane؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>لا يمكن تنظيف الخادم من برامج Corvane أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>نسيان مفتاح الخادم المحفوظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>فقط بعد إعادة بناء الخادم أو استبدال مفتاح SSH الخاص به</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>هل تريد نسيان مفتاح الخادم المحفوظ؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>سيُعتمد المفتاح الذي يعرضه الخادم عند الاتصال التالي ويُحفظ. لا تفعل ذلك إلا إذا كنت تعرف سبب تغيّر مفتاح الخادم.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>نسيان</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>البروتوكولات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>الإدارة</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>اسم الخادم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>إعدادات %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>لم يعد هذا البروتوكول مدعومًا.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>إصدار CorvaneWG 2.0 قديم ولا يتضمن أحدث التحسينات الأمنية، لكنه سيواصل العمل. يُنصح بالانتقال إلى CorvaneWG 3.1 بنشر حاوية جديدة على الخادم لتعزيز أمان البروتوكول</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>إعدادات اتصال %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>اضغط زر «اتصال» لإنشاء تكوين للاتصال</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>إعدادات خادم %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>مسح ملف التعريف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>مسح ملف تعريف %1؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>سيُحذف تكوين الاتصال من هذا الجهاز فقط</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>لا يمكن مسح ملف تعريف %1 أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>إزالة %1 من الخادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>لا يمكن إزالة حاوية نشطة</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>ملفات المواقع (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>لا يمكن تغيير إعدادات تقسيم النفق أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>الخادم الافتراضي لا يدعم ميزة تقسيم النفق</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>فتح ملف مواقع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>حفظ المواقع</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>تقسيم النفق</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>عبر VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>مباشرةً</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>العناوين المدرجة في القائمة لا تمر عبر VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>المواقع المدرجة هنا فقط تمر عبر VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>إزالة %1؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>موقع أو عنوان IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>خيارات إضافية</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>إضافة المواقع المستوردة إلى المواقع الحالية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>استبدال قائمة المواقع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>حفظ قائمة المواقع</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>مسح قائمة المواقع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>مسح قائمة المواقع؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>ستُزال جميع المواقع من القائمة.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>الميزات المجانية</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>ابدأ تجربة مجانية لمدة %n يوم</numerusform>
            <numerusform>ابدأ تجربة مجانية ليوم واحد</numerusform>
            <numerusform>ابدأ تجربة مجانية ليومين</numerusform>
            <numerusform>ابدأ تجربة مجانية لمدة %n أيام</numerusform>
            <numerusform>ابدأ تجربة مجانية لمدة %n يومًا</numerusform>
            <numerusform>ابدأ تجربة مجانية لمدة %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>اشترك — %1 مقابل %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>جرّب مجانًا لمدة %n يوم</numerusform>
            <numerusform>جرّب مجانًا ليوم واحد</numerusform>
            <numerusform>جرّب مجانًا ليومين</numerusform>
            <numerusform>جرّب مجانًا لمدة %n أيام</numerusform>
            <numerusform>جرّب مجانًا لمدة %n يومًا</numerusform>
            <numerusform>جرّب مجانًا لمدة %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>تغيير الخطة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>ميزات Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN من Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>اختر خدمة VPN تناسب احتياجاتك.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>أدخِل بريدًا إلكترونيًا صالحًا</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>لإدارة اشتراكك</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>سننشئ حسابًا لاشتراكك التجريبي ونرسل تحديثات الاشتراك المهمة إلى هذا البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>فتح ملف نسخة احتياطية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>ملفات النسخ الاحتياطي (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>فتح ملف تكوين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>ملفات التكوين (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>ملفات السجل (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>تم حفظ ملف السجل</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>أدخِل المفتاح أو أضِف ملف تكوين أو امسح رمز QR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>إدخال المفتاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>خيارات اتصال أخرى</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN من Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>أسهل طريقة للاتصال بـ VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN على خادمك الخاص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>إعداد Corvane VPN على خادمك الخاص</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>الاستعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>ملف بإعدادات الاتصال</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>لا أملك شيئًا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>موقع Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>تفعيل السجلات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>تصدير سجلات العميل</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>معرّف الدعم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>لا يمكن أن يكون عنوان IP فارغًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>لا يمكن ترك اسم المستخدم فارغًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>لا يمكن أن تكون كلمة المرور/المفتاح الخاص فارغة</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>إعداد خادمك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>ستحتاج إلى بيانات دخول الخادم. أدخِل عنوان IP للخادم وكلمة المرور</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>عنوان IP للخادم [:المنفذ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>اسم مستخدم SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>كلمة المرور أو مفتاح SSH الخاص</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>متطلبات مفتاح SSH: الأنواع المدعومة هي ED25519 وRSA بتنسيق PEM. الصق المفتاح الخاص كاملًا بما في ذلك سطرا BEGIN/END. إذا لم يعمل مفتاحك، فأنشئ مفتاحًا متوافقًا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>ليس لديك خادم؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - خوادم VPN دون إعدادات معقدة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>كيفية تشغيل خادم VPN خاص بك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>من أين تحصل على بيانات الاتصال، وتعليمات خطوة بخطوة لشراء VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>ستبقى جميع البيانات التي تدخلها سرية تمامًا، ولن تُشارَك مع Corvane أو أي طرف ثالث ولن يُكشف عنها لهم</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>اختر نوع التثبيت</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>اختر بروتوكول VPN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>تخطي الإعداد</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>لا يستغرق ذلك عادةً أكثر من 5 دقائق</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>تمت إضافة الخادم إلى التطبيق من قبل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>اكتشف Corvane أن خادمك مشغول حاليًا بتثبيت برامج أخرى. سيتوقف تثبيت Corvane مؤقتًا إلى أن ينتهي الخادم من تثبيت البرامج الأخرى</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>أدخِل بريدًا إلكترونيًا صالحًا لشهادة TLS</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>جارٍ تثبيت %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>بروتوكول الشبكة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>سيُحفظ بالصيغة %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>بريد ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>يتطلب سجل DNS من النوع A ومنفذين متاحين ويمكن الوصول إليهما من الإنترنت: 443 (HTTPS) و80 (ACME). إذا كان أي منهما مشغولًا أو محظورًا، فلن يعمل الوكيل. لن تعمل روابط Telegram MTProxy التقليدية.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>بروتوكول VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>اختر الأهم بالنسبة إليك. يمكنك لاحقًا تثبيت بروتوكولات أخرى وخدمات إضافية، مثل وكيل DNS وSFTP.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>وجّه الكاميرا نحو رمز QR وانتظر بضع ثوانٍ. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>لنبدأ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>مفتاح الاتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>سطر يبدأ بـ vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>اتصال جديد</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>طي المحتوى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>عرض المحتوى</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>فعّل تمويه WireGuard. قد يفيد ذلك إذا كان مزوّد الإنترنت يحظر WireGuard.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>لا تستخدم رموز الاتصال إلا من مصادر تثق بها. قد تكون الرموز المنشورة علنًا مُعدّة لاعتراض بياناتك.</translation>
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
        <translation>تاريخ الإنشاء: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>آخر مصافحة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>البيانات المستلمة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>البيانات المرسلة: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>عناوين IP المسموح بها: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>إبطال</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>لا يمكن ترك الحقل فارغًا</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>لتطبيق VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>حفظ تكوين VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>تنسيق OpenVPN الأصلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>حفظ تكوين OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>تنسيق WireGuard الأصلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>حفظ تكوين WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>تنسيق CorvaneWG الأصلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>حفظ تكوين CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>تنسيق XRay الأصلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>حفظ تكوين XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>إبطال تكوين المستخدم %1؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>لن يتمكن المستخدم من الاتصال بخادمك بعد الآن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>الاتصال بـ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>ملف بإعدادات الاتصال بـ %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>تم إبطال التكوين</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>مشاركة الوصول إلى VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>مشاركة الوصول إلى VPN دون صلاحية إدارة الخادم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>عميل جديد</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>تنسيق الاتصال</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>مشاركة الوصول الكامل إلى الخادم وVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>استخدمه لأجهزتك الخاصة، أو شاركه مع من تثق بهم لإدارة الخادم.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>حفظ تكوين VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>ملفات التكوين (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>نسخ سلسلة التكوين</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>عرض إعدادات الاتصال</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>لقراءة رمز QR في تطبيق Corvane، اضغط + في القائمة الرئيسية ← «رمز QR»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>هذا التكوين أكبر من أن يُعرض في رمز QR. شارك الملف أو انسخ إعدادات الاتصال بدلًا من ذلك.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>الوصول إلى %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>ملف بإعدادات الوصول إلى %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>وصول كامل إلى الخادم وVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>نوصي باستخدام الوصول الكامل إلى الخادم لأجهزتك الإضافية فقط.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>إذا شاركت الوصول الكامل مع أشخاص آخرين، فسيمكنهم إزالة البروتوكولات والخدمات وإضافتها على الخادم، ما سيؤدي إلى عمل VPN بشكل غير صحيح لجميع المستخدمين. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>هل تريد نسيان مفتاح الخادم المحفوظ؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>نسيان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>تم تعطيل التسجيل بعد 14 يومًا وحُذفت ملفات السجل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>تمت استعادة الإعدادات من ملف النسخة الاحتياطية</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>تسجيل السجلات مفعّل. يتوقف تلقائيًا بعد 14 يومًا، ثم تُحذف جميع ملفات السجل.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>اكتمل التنزيل. ثبّت التحديث</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>تعذّر تنزيل التحديث. نزّله يدويًا من %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>لا توجد ملاحظات إصدار بعد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>تحسينات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>إصلاحات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>تحديث التطبيق</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>عبارة مرور المفتاح الخاص</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>لا يمكن تغيير الإعدادات أثناء وجود اتصال نشط</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>حفظ الإعدادات؟</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>ستتغير الإعدادات على هذا الجهاز فقط</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>رمز الخطأ: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (الإصدار 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (الإصدار 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (الإصدار 1.5)</translation>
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
        <translation>REALITY بروتوكول مبتكر طوّره مبتكرو XRay، وصُمّم خصيصًا لمواجهة المستويات العالية من الرقابة على الإنترنت. يكتشف REALITY أنظمة الرقابة أثناء مصافحة TLS، ويعيد توجيه حركة المرور المشبوهة بسلاسة إلى مواقع حقيقية مثل www.wikipedia.org مع تقديم شهادات TLS أصلية. يتيح ذلك لحركة VPN أن تمتزج بحركة الويب العادية فلا يمكن تمييزها، دون أي إعدادات خاصة.
وخلافًا للبروتوكولات الأقدم مثل VMess وVLESS وXTLS-Vision، يتضمن REALITY آلية مدمجة متقدمة لتمييز «الصديق من العدو»، ما يوفر حماية فعالة من DPI وغيرها من أساليب تحليل حركة المرور.

الميزات:
* مقاوم للفحص النشط واكتشاف DPI
* لا يحتاج إلى إعدادات خاصة لإخفاء حركة المرور
* فعّال جدًا في المناطق ذات الرقابة المشددة
* استهلاك ضئيل للبطارية على الأجهزة
* يعمل عبر بروتوكول TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>سيُثبَّت بروتوكول CorvaneWG. يوفر سرعة اتصال عالية ويضمن عملًا مستقرًا حتى في أصعب ظروف الشبكة.</translation>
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
        <translation>موقع في شبكة Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>خدمة مشاركة الملفات SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>خادم وكيل SOCKS5</translation>
    </message>
    <message>
        <location line="-131"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>MTProxy (Telegram)</source>
        <translation>MTProxy لـ Telegram</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>Telemt (Telegram)</source>
        <translation>Telemt لـ Telegram</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../core/protocolutils.cpp" line="+1"/>
        <source>TProxy (Telegram WEB)</source>
        <translation>TProxy لـ Telegram WEB</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>CorvaneWG is a special protocol from Corvane based on WireGuard. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG بروتوكول خاص من Corvane مبني على WireGuard. يوفر سرعة اتصال عالية ويضمن عملًا مستقرًا حتى في أصعب ظروف الشبكة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - بروتوكول VPN شائع يتميز بأداء عالٍ وسرعة كبيرة واستهلاك منخفض للطاقة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN هو أكثر بروتوكولات VPN شيوعًا، ويتميز بخيارات تكوين مرنة. يستخدم بروتوكول أمان خاصًا به مع SSL/TLS لتبادل المفاتيح.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>لم يعد هذا البروتوكول مدعومًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - بروتوكول حديث ومستقر، أسرع قليلًا من غيره، ويستعيد الاتصال بعد فقدان الإشارة. مدعوم أصلًا في أحدث إصدارات Android وiOS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>يخفي XRay مع REALITY حركة VPN في صورة حركة ويب ويحمي من الفحص النشط. يصعب اكتشافه جدًا ويوفر سرعة عالية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>انشر موقع WordPress على شبكة Tor بنقرتين.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>استبدل خادم DNS الحالي بخادمك الخاص لتعزيز مستوى خصوصيتك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>أنشئ خزنة ملفات على خادمك لتخزين الملفات ونقلها بأمان.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>خادم وكيل Telegram MTProto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>وكيل Telegram MTProto (Telemt، Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>وكيل Telegram WEB (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN من أشهر بروتوكولات VPN وأكثرها موثوقية. يستخدم تشفير SSL/TLS، ويدعم مجموعة واسعة من الأجهزة وأنظمة التشغيل، ويطوّره المجتمع باستمرار لأنه مفتوح المصدر. يوفر توازنًا جيدًا بين السرعة والأمان، لكن أنظمة DPI تتعرف عليه بسهولة، ما يجعله عرضة للحظر.

الميزات:
* متاح على جميع منصات VadevodIVE
* استهلاك عادي للبطارية على الأجهزة المحمولة
* تخصيص مرن لمختلف الأجهزة وأنظمة التشغيل
* يعمل عبر بروتوكولي TCP وUDP</translation>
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
        <translation>WireGuard بروتوكول VPN حديث ومبسّط يوفر اتصالًا مستقرًا وأداءً ممتازًا على جميع الأجهزة. يستخدم إعدادات تشفير ثابتة، ويقدم زمن استجابة أقل وسرعة نقل بيانات أعلى مقارنةً بـ OpenVPN. إلا أن أنظمة DPI تتعرف على WireGuard بسهولة بسبب بصمات حزمه المميزة، ما يجعله عرضة للحظر.

الميزات:
* متاح على جميع منصات VadevodIVE
* استهلاك منخفض للطاقة على الأجهزة المحمولة
* يتطلب الحد الأدنى من الإعدادات
* تكتشفه أنظمة DPI بسهولة (عرضة للحظر)
* يعمل عبر بروتوكول UDP</translation>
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
        <translation>CorvaneWG بروتوكول VPN حديث مبني على WireGuard، يجمع بين بنية مبسّطة وأداء عالٍ على جميع الأجهزة. يعالج نقطة الضعف الرئيسية في WireGuard (سهولة اكتشافه بأنظمة DPI) بتقنيات تمويه متقدمة تجعل حركة VPN لا تُميَّز عن حركة الإنترنت العادية.

يُعد CorvaneWG خيارًا ممتازًا لمن يبحث عن اتصال VPN سريع وخفي.

الميزات:
* متاح على جميع منصات VadevodIVE
* استهلاك منخفض للبطارية على الأجهزة المحمولة
* يتطلب الحد الأدنى من الإعدادات
* لا تكتشفه أنظمة تحليل حركة المرور (DPI)
* يعمل عبر بروتوكول UDP</translation>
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
        <translation>IKEv2 مع تشفير IPSec بروتوكول VPN حديث وموثوق. يعيد الاتصال بسرعة عند التبديل بين الشبكات أو الأجهزة، ما يجعله مثاليًا للشبكات المتغيرة. ورغم أنه يوفر أمانًا وسرعة جيدين، فإن أنظمة DPI تتعرف عليه بسهولة، وهو عرضة للحظر.

الميزات:
* متاح في VadevodIVE على Windows فقط
* استهلاك منخفض للبطارية على الأجهزة المحمولة
* يتطلب الحد الأدنى من الإعدادات
* تكتشفه أنظمة تحليل DPI (يسهل حظره)
* يعمل عبر بروتوكول UDP (المنفذان 500 و4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>خدمة DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>بعد التثبيت، سينشئ Corvane

 مساحة تخزين ملفات على خادمك. ستتمكن من الوصول إليها باستخدام
 FileZilla أو برامج SFTP الأخرى، كما يمكنك توصيل القرص بجهازك للوصول
 إليه مباشرةً من جهازك.

لمزيد من المعلومات التفصيلية،
 راجع قسم الدعم تحت عنوان «إنشاء مساحة تخزين ملفات SFTP». </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>خادم وكيل Telegram MTProto. يتيح لعملاء Telegram الاتصال عبر خادمك باستخدام بروتوكول MTProto. يدعم وضع FakeTLS لتجاوز الحظر القائم على DPI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>وكيل Telegram MTProto مبني على Telemt (Rust). يدعم الوضع الآمن ووضع TLS fronting مع إخفاء اختياري لحركة المرور.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>وكيل Telegram WEB. يتصل العملاء عبر HTTPS باسم مضيف، ويمرّر الخادم حركة المرور إلى MTProxy الرسمي. يتطلب نطاقًا والمنفذين 80 و443 وتطبيق Telegram يدعم WEB.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>لا يوجد خطأ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>الوظيفة غير منفّذة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>خدمة الخلفية لا تعمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>البروتوكول المحدد غير مدعوم على هذه المنصة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>تعذّر حفظ الإعداد؛ بقي كما كان.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>فشل فحص الخادم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>منفذ الخادم مستخدم بالفعل. تحقّق من وجود برنامج آخر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>خطأ في الخادم: حاوية Docker مفقودة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>خطأ في الخادم: فشل Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>ألغى المستخدم التثبيت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>المستخدم ليس عضوًا في مجموعة sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>خطأ في الخادم: خطأ في مدير الحزم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>حزمة sudo غير مثبّتة مسبقًا على الخادم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>لا يمكن الوصول إلى المجلد الرئيسي لمستخدم الخادم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>الإجراء غير مسموح به في sudoers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>كلمة مرور المستخدم مطلوبة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>خطأ Docker: لا يعمل runc مع cgroups v2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>خطأ في الخادم: نقطة توصيل cgroup غير موجودة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>خطأ Docker: تم بلوغ حد معدل السحب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>خطأ في الخادم: نواة Linux قديمة جدًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>خطأ في الخادم: تكوين خادم XRay غير صالح أو غير قابل للقراءة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>خطأ في الخادم: لا يوجد عملاء VLESS على خادم XRay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>خطأ في الخادم: تعذّرت قراءة مفاتيح XRay Reality من الخادم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>خطأ في الخادم: بيئة تشغيل الحاويات الافتراضية المتاحة للتثبيت على هذا الخادم غير مدعومة.
 ثبّت Docker Engine على الخادم يدويًا وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>خطأ في بيئة تشغيل الحاويات: خدمة بيئة تشغيل الحاويات لا تعمل.
 تحقّق من هذه الخدمة على الخادم، أو انتظر دقيقة تقريبًا وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>خطأ في الخادم: تعذّر الحفاظ على مفاتيح XRay المخزّنة على الخادم. لم تتغير الإعدادات، لذا تظل التكوينات الحالية تعمل. تحقّق من إمكانية الوصول إلى الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>خطأ في الخادم: تعذّر إنشاء شهادة TLS على خادم XRay. بقيت الإعدادات السابقة دون تغيير. حاول مرة أخرى أو استخدم Reality.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>خطأ في الخادم: رفض XRay التكوين الجديد. لم يتغير شيء، ويواصل الخادم العمل بالإعدادات السابقة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>خطأ في الخادم: لم يبدأ XRay بالتكوين الجديد. تمت استعادة الإعدادات السابقة وعاد الخادم للعمل.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>خطأ في الخادم: لا يقبل XRay الاتصالات وتعذّرت استعادة التكوين السابق. يحتاج الخادم إلى تدخّل: افحصه عبر SSH أو أعِد تثبيت البروتوكول.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّرت إزالة وحدة التخزين السابقة. التثبيت فوقها سيعيد استخدام المفاتيح القديمة، فتبقى التكوينات التي توقعت إبطالها تعمل. افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّر على XRay إنشاء مفاتيحه على الخادم. افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>لن تعمل حاوية XRay القديمة، لذا لا يمكن الحفاظ على مفاتيحها. سيؤدي تطبيق هذه الإعدادات إلى إعادة إنشائها بمفاتيح جديدة، وستتوقف جميع التكوينات الحالية عن العمل.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>لم تُرسَل الإعدادات: يجب أن يكون المنفذ رقمًا بين 1 و65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>لم تُرسَل الإعدادات: يجب أن تكون الشبكة الفرعية لعناوين VPN عنوان IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>لم تُرسَل الإعدادات: يجب أن يتكوّن اسم المضيف أو النطاق من حروف وأرقام وشرطات ونقاط فقط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>لم تُرسَل الإعدادات: يجب أن يكون المضيف العام اسم مضيف أو عنوان IP يمكن للأجهزة الأخرى الوصول إليه</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>لم تُرسَل الإعدادات: يجب أن تكون معلمة الحزمة العشوائية أو الترويسة المميزة رقمًا أو نطاقًا مثل 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>لم تُرسَل الإعدادات: عنوان البريد الإلكتروني غير صالح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>خطأ في الخادم: لم تقبل خدمة VPN العاملة هذا التغيير، ولم يُصدَر أي شيء. افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّرت إزالة بعض الحاويات. لم تتغير القائمة في التطبيق؛ افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّرت إزالة الحاوية. لم تتغير القائمة في التطبيق؛ افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>خطأ في الخادم: لم يقبل الخادم أمر إعادة التشغيل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>خطأ في الخادم: تعذّر تشغيل الخدمة أو إيقافها. لم تتغير حالتها في التطبيق.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>خطأ في الخادم: الحاوية لا تظل قيد التشغيل (توقفت أو تعيد التشغيل باستمرار). افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>خطأ في الخادم: لم يصل ملف أُرسل إلى الخادم كاملًا (هل قرص الخادم ممتلئ أو للقراءة فقط؟). لم يُعَد تحميل أي شيء.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّرت إعادة تشغيل خدمة VPN بعد التغيير. افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>خطأ في الخادم: تعذّر إنشاء شهادة العميل على الخادم. لم يُصدَر أي شيء.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>خطأ في الخادم: رفضت بيئة تشغيل الحاويات في Docker تشغيل الحاوية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>خطأ في الخادم: لم تعد هناك مساحة متاحة على قرص الخادم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>خطأ في الخادم: تعذّر تجديد شهادة الخادم أو قائمة الإبطال. سيُرفض العملاء بمجرد انتهاء صلاحيتها؛ افحص الخادم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>خطأ في الخادم: لم تبدأ الخدمة في حاويتها. لم تُحفظ الإعدادات التي كانت قيد التطبيق.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>خطأ في الخادم: فشلت خطوة التثبيت «الشبكة الداخلية»: تعذّر على الحاوية الانضمام إلى شبكة البرنامج على الخادم. أُزيلت الحاوية غير المكتملة؛ تحقق من Docker على الخادم وثبّت مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>خطأ في الخادم: فشلت خطوة التثبيت «جهاز النفق»: تعذّر إنشاء جهاز النفق الخاص بالحاوية. أُزيلت الحاوية غير المكتملة؛ ثبّت مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>خطأ في الخادم: فشلت خطوة التثبيت «سلطة الشهادات»: تعذّر إنشاء سلطة الخادم ومفاتيحه. أُزيلت الحاوية غير المكتملة؛ ثبّت مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>خطأ في الخادم: فشلت خطوة التثبيت «التكوين»: لم تُكتب ملفات الخدمة في الحاوية. أُزيلت الحاوية غير المكتملة؛ ثبّت مرة أخرى.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>تحذير من الخادم: سلطة الشهادات على الخادم قاربت على الانتهاء ولا يمكن تجديدها. أعد تثبيت البروتوكول على الخادم قبل ذلك التاريخ؛ وبعده سيُرفض العملاء.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>تم رفض طلب SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>تمت مقاطعة طلب SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>خطأ داخلي في SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>مفتاح خاص غير صالح أو عبارة مرور غير صحيحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>تنسيق المفتاح الخاص المحدد غير مدعوم، استخدم مفاتيح openssh من نوع ED25519 أو مفاتيح PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>انتهت مهلة الاتصال بالخادم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>تم رفض الاتصال: لا شيء يستجيب على منفذ SSH للخادم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>تعذّر الوصول إلى المضيف: لا يوجد مسار شبكة إلى الخادم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>لم يُعثر على اسم المضيف: تحقّق من عنوان الخادم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>تغيّرت هوية الخادم منذ آخر اتصال. إذا لم يُعَد بناء الخادم، فقد يكون هناك من يعترض الاتصال.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>خطأ SCP: فشل عام</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>تكوين OpenVPN مفقود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>خطأ في خادم إدارة OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>الملف التنفيذي لـ OpenVPN مفقود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>خطأ في خدمة Corvane المساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>لم يستجب برنامج النفق الخلفي: تحقق من أنه مثبت ويعمل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>لم يتم الاتصال في الوقت المحدد: لم يستجب خادم VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>توقفت الخدمة الخلفية، لذا انتهى الاتصال</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>تعذّر تحليل اسم الخادم: تحقق من اتصال الشبكة وعنوان الخادم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>تعذّر على برنامج النفق الخلفي إعداد النفق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>تعذّر على الخدمة الخلفية تشغيل برنامج VPN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>مفتاح القطع مفعّل لكن تعذّرت معرفة عناوين النفق: أُنهي الاتصال بدلًا من تركه دون حماية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>مفتاح القطع مفعّل لكن تعذّر على خدمة الخلفية تفعيله: أُنهي الاتصال بدلًا من تركه دون حماية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>لم تستجب الخدمة الخلفية في الوقت المحدد، لذا انتهى الاتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>لم تستجب عملية النفق في الوقت المحدد، لذا انتهى الاتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>توقف OpenVPN، لذا انتهى الاتصال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>أنهى برنامج النفق الخلفي الاتصال قبل إنشائه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>تعذّر الاتصال: يوجد اتصال VPN آخر نشط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>توقف OpenVPN بخطأ فادح؛ الرسالة موجودة في السجل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>تعذّر إعداد محوّل شبكة TAP لـ OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>خطأ في مجمّع عناوين VPN: لا توجد عناوين متاحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>فشل OpenSSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>لم يبدأ محرك Xray أو توقف بشكل غير متوقع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>توقف مساعد جهاز النفق (tun2socks) بشكل غير متوقع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>لا يحتوي التكوين على أي حاويات أو بيانات اعتماد للاتصال بالخادم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>تعذّر فتح ملف التكوين</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>بروتوكولات VPN غير مثبّتة.
 يُرجى تثبيت حاوية VPN أولًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>لا يمكن استيراد ملفات النسخ الاحتياطي هنا. استخدم «الاستعادة من نسخة احتياطية» بدلًا من ذلك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>ملف النسخة الاحتياطية تالف أو بتنسيق غير صالح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>لم يعد تنسيق اشتراك Corvane القديم هذا مدعومًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>لم يعد هذا البروتوكول مدعومًا. يُرجى اختيار بروتوكول آخر أو إزالة هذه الحاوية من إعدادات الخادم.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>أُنشئ هذا التكوين بإصدار أحدث من التطبيق وهو غير مدعوم بالكامل. يُرجى تحديث التطبيق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>التكوين أكبر من 1 MiB ولم يُستورَد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>النسخة الاحتياطية أكبر من أن تُستعاد: الحد الأقصى 10,000 خادم بحجم لا يتجاوز 64 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>لم تُستعد بعض التكوينات من النسخة الاحتياطية لأنها تتطلب إصدارًا أحدث من التطبيق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>لا يمكن استخدام ملف تعريف OpenVPN هذا: يحتوي على سطر لا ينفّذه هذا التطبيق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>لا يمكن استخدام ملف يشير إليه ملف تعريف OpenVPN هذا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>يشير ملف تعريف OpenVPN هذا إلى ملف على هذا الكمبيوتر لم يعد يُقرأ عند الاتصال. استورد ملف التعريف مرة أخرى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>يحتاج التكوين إلى إعداد لا يدعمه هذا البرنامج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>يجب أن يبدأ الرابط بمخططه بأحرف صغيرة، مثل vless://‎، دون أي شيء قبله</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>عنوان الخادم ليس عنوان IP ولا اسم مضيف: استورد الخادم مرة أخرى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>هذا ملف إعدادات XRay، وليس تكوين اتصال. استورده في صفحة «تكوينات XRay» باستخدام «استيراد الإعدادات».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>خطأ في اتصال VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>خطأ أثناء جلب التكوين من API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>تمت إضافة هذا التكوين إلى التطبيق من قبل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>تم استلام تكوين فارغ في استجابة الخادم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>انتهت مهلة استجابة الخادم لطلب API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>حدث خطأ في SSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>المفتاح العام لـ CGW مفقود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>تعذّر فك تشفير حمولة الاستجابة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>قائمة الخدمات المتاحة مفقودة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>تم تجاوز الحد المسموح به من التكوينات لكل اشتراك</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>يُرجى تحديث التطبيق لاستخدام هذه الميزة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>انتهى اشتراكك في Corvane Premium.
 يُرجى مراجعة بريدك الإلكتروني للاطلاع على تعليمات التجديد.
 إذا لم تصلك رسالة، فيُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>تعذّرت معالجة عملية الشراء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>لم يُعثر على اشتراك نشط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>لم يُعثر على اشتراكات مشتراة. يُرجى شراء اشتراك أولًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>سبق استخدام هذا البريد الإلكتروني لتفعيل فترة تجريبية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>يلزم التحقق عبر CAPTCHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>رمز CAPTCHA غير صحيح. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>تم تحديث CAPTCHA. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>طلبات كثيرة جدًا. يُرجى المحاولة لاحقًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>لا توجد مشتريات لاستعادتها. إذا كان لديك اشتراك نشط، فتأكد من تسجيل الدخول بالحساب نفسه المستخدم في الشراء.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>دفعتك بانتظار التأكيد. يُرجى إكمال الدفع ثم استعادة اشتراكك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>هذا الإصدار غير مرتبط بخدمة مستضافة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>خطأ QFile: تعذّر فتح الملف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>خطأ QFile: حدث خطأ أثناء القراءة من الملف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>خطأ QFile: تعذّر الوصول إلى الملف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>خطأ QFile: حدث خطأ غير محدد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>خطأ QFile: حدث خطأ فادح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>خطأ QFile: تم إيقاف العملية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>ألغى المستخدم المعاملة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>خطأ في الفوترة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>خطأ داخلي في Google Play، يُرجى المحاولة لاحقًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>الفوترة غير متاحة، يُرجى المحاولة لاحقًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>أنت تملك هذا الاشتراك بالفعل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>الاشتراك المطلوب غير متاح للشراء</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>حدث خطأ في الشبكة أثناء العملية، يُرجى التحقق من الاتصال بالإنترنت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>خدمة SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>رابط SS URI قصير جدًا</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>إضافة ss غير مدعومة: %1</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 عبر Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>النقل %1 عبر Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>تعذّر العثور على النقطتين الفاصلتين بين طريقة التشفير وكلمة المرور</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>تعذّر العثور على الرمز @ الفاصل بين كلمة المرور واسم المضيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>تعذّر العثور على النقطتين الفاصلتين بين اسم المضيف والمنفذ</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>لا يحدد الرابط عنوان الخادم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>لا يحدد الرابط طريقة التشفير أو كلمة المرور</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>التشفير %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>رابط ssd غير صالح: يجب أن يبدأ بـ ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>رابط ssd غير صالح: فشل تحليل base64</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>رابط ssd غير صالح: فشل تحليل JSON</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>رابط ssd غير صالح: json: يجب أن يوجد الحقل %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>رابط ssd غير صالح: json: يجب أن يكون الحقل %1 من النوع &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>رابط ssd غير صالح: json: يجب أن يكون الحقل %1 رقم منفذ صالحًا</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>رابط ssd غير صالح: تشفير rc4-md5 غير مدعوم في v2ray-core</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>رابط ssd غير صالح: json: لا توجد طريقة تشفير أو كلمة مرور</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>رابط ssd غير صالح: json: يجب أن يكون الحقل %1 مصفوفة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>تخطي خادم ssd غير صالح: يجب أن يكون الخادم كائنًا</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>تخطي خادم ssd غير صالح: الحقل المطلوب %1 مفقود</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>تخطي خادم ssd غير صالح: يجب أن يكون الحقل %1 من النوع &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>تم تخطي الخادم %1 من الاشتراك: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>كلمة المرور الخاصة به ليست نصًا.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>لا يوجد عنوان أو منفذ.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>يجب أن تبدأ سلسلة VMess بـ &apos;vmess://&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>يجب أن تكون سلسلة VMess سلسلة base64 صالحة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>يجب ألا يكون JSON فارغًا</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>الحقل add غير موجود.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>الحقل id غير موجود.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>نوع الأمان %1 غير مدعوم</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>رابط vmess:// غير صالح</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>بروتوكول streamSettings غير صالح: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>تشفير رسالة ترحيب العميل (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>لا يحدد الرابط كلمة المرور</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>نوع النقل %1 غير مدعوم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>الأمان %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ترويسة تمويه على TCP الخام (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لا يحدد الرابط مفتاح REALITY العام (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>المفتاح المحفوظ: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>المفتاح الذي يعرضه الخادم الآن: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>البيانات فارغة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>البيانات متداخلة بعمق زائد أو كبيرة جدًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>تنتهي البيانات قبل أن تكتمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>نص غير متوقع قرب الموضع %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>أعد التثبيت قبل %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>سيُرفض العملاء بدءًا من %1.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>لم يبدأ %1 في حاويته.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>آخر أسطر السجل الخاصة به:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>متاح في Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>اسم الخادم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>تعذّرت قراءة القائمة المحفوظة لخوادم DNS المسموح بها.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>تعذّرت قراءة خادم DNS محفوظ.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>تعذّرت قراءة وضع توجيه محفوظ؛ تمر كل حركة المرور عبر VPN حتى يُختار وضع.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>تعذّرت قراءة قائمة الأخبار المقروءة المحفوظة.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>تعذّرت قراءة تكوينات XRay المحفوظة.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>تعذّرت قراءة قائمة مواقع محفوظة.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>تعذّرت قراءة قائمة تطبيقات محفوظة.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>تعذّرت قراءة المواقع المفضلة المحفوظة.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>لا يمكن الكتابة في المجلد %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>لا يمكن الكتابة في الملف (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>تعذّرت قراءة ملف الإعدادات بالكامل.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 حُفظت نسخة من البيانات كما كانت في %2؛ يتابع البرنامج بما أمكنه قراءته.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>تعذّرت قراءة بعض الإعدادات.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>تعذّرت كتابة الملف (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 تعذّر الاحتفاظ بنسخة منه؛ يتابع البرنامج بما تمكّن من قراءته، ولا يغيّر شيئًا مما لم يتمكن من قراءته.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>لا يمكن حفظ تغييرات الإعدادات في %1: %2. ستُفقد عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>الملف رابط رمزي، والبرنامج لا يكتب عبر الروابط الرمزية</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>لا يمكن قراءة الملف (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>تعذّرت قراءة قائمة الخوادم المخزّنة بالكامل.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>اختر اللغة</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>عنوان الخادم فارغ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>لا يجوز لعنوان IPv6 أن يذكر بعد «%» إلا اسم واجهة بسيطًا أو رقمها</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ليس عنوان IP مكتوبًا كاملًا ولا اسم مضيف من حروف وأرقام وشرطات ونقاط</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>انتهى الاشتراك. يُرجى التجديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>الاشتراك على وشك الانتهاء</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>إعدادات الخادم</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>لا يمكن تغيير الخادم أثناء محاولة إنشاء اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>لا يمكن تغيير الخادم أثناء وجود اتصال نشط</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>لم تعد تكوينات API v1 القديمة مدعومة. أزِل هذا الخادم للمتابعة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>استخدم إجراء الإزالة لحذف هذا التكوين القديم.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>أدخل عنوان IPv4 أو IPv6، مثل 1.1.1.1 أو 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>أُعيدت جميع الإعدادات إلى قيمها الافتراضية</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>تعذّر حفظ الملف %1: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>عوامل التصفية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>حسب المنطقة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>أبجديًا</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>انتهى اشتراك %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>جدّد الاشتراك لمواصلة استخدام VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>تجديد</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>سبق استخدام هذا البريد الإلكتروني لتفعيل فترة تجريبية. هل أعجبتك الخدمة؟ رقِّ اشتراكك إلى Premium</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>تمت إزالة تكوين API</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>تمت إزالة الخادم «%1»</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>تم تثبيت %1 بنجاح.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>تمت إعادة تحميل تكوين API</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>تم تغيير دولة الاتصال بنجاح إلى %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>أدخِل الأرقام الظاهرة في الصورة للمتابعة</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>زيارة الموقع</translation>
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
        <translation>بالمتابعة، فإنك توافق على &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;شروط الاستخدام&lt;/a&gt; و&lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;سياسة الخصوصية&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>أدخِل قيمة صالحة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>لا يمكن ترك الحقل فارغًا</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>إذا تعذّر تثبيت التحديث، فراسلنا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>سنرد عليك في المحادثة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>بريد الدعم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>تنزيل التحديث يدويًا</translation>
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
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>جارٍ التجهيز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن. ستحتاج إلى مشاركة الاتصال من جديد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>سيُحدَّث تكوين الخادم. لن يتمكن جميع المستخدمين الذين شاركت معهم الاتصال من الاتصال به بعد الآن. ستحتاج إلى مشاركة الاتصال من جديد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>سيُحدَّث تكوين الخادم. إذا كان XRay على الخادم قديمًا، فسيُعاد إنشاء الحاوية بالإصدار الحالي، وستظل الاتصالات التي سبقت مشاركتها تعمل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>لن يتغير الخادم الآن. ستُطبَّق الإعدادات الجديدة عند الاتصال في المرة القادمة.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: أدخِل عنوان IP أو اسم نطاق صالحًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>المضيف: أدخِل عنوان IP أو اسم نطاق صالحًا</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: حدّد إما maxConcurrency أو maxConnections، وليس كليهما</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>تنسيق JSON غير صالح</translation>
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
        <translation>بلا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>حفظ الإعدادات؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>لا يمكن تغيير الإعدادات أثناء وجود اتصال نشط</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>يستخدم الرابط %1، وهو ما لا يدعمه هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>تم تجاهل إعداد الرابط &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>عنوان IPv6 في الرابط بلا قوس إغلاق.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>يلي عنوانَ الرابط شيءٌ غير المنفذ.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>منفذ الرابط ليس رقمًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>يجب أن يبدأ رابط VLESS بـ vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>إعدادات XHTTP في الرابط (extra) ليست كائن JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>إعداد XHTTP &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>قيمة إعداد XHTTP &quot;%1&quot; في الرابط من نوع خاطئ.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>المضيف فارغ</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>الرابط ليس عنوانًا سليم الصياغة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>المنفذ مفقود</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ترويسة تمويه على TCP الخام (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>نوع النقل %1 غير مدعوم</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>نوع الأمان %1 غير مدعوم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>لا يحدد الرابط مفتاح REALITY العام (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>المعرّف uuid مفقود</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>أدخِل العنوان بدون منفذ: للمنفذ حقل خاص به</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>يتكوّن عنوان IPv4 من أربعة أرقام من 0 إلى 255 بلا أصفار بادئة</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>لا تستطيع الأجهزة الأخرى الوصول إلى عنوان استرجاع (loopback) أو غير محدد أو link-local أو بث متعدد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>أدخِل عنوان IPv6 بدون اسم الواجهة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>هذا ليس عنوان IPv6 صالحًا</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>يجب أن يكون المنفذ بين 1 و65535، ومكتوبًا بدون أصفار بادئة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>يجب أن تكون قيمة MTU بين 576 و65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>يجب أن تكون قيمة MTU بين 576 و65535، ومكتوبة بدون أصفار بادئة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>أدخِل اسم المضيف</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>لا يمكن أن يحتوي اسم المضيف على مسافات</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>لا يتجاوز طول اسم المضيف 253 حرفًا</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>لا يمكن تحويل هذا الاسم إلى اسم مضيف بصيغة ASCII</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>يتكوّن كل جزء من اسم المضيف من 1 إلى 63 حرفًا أو رقمًا أو شرطة، ولا يبدأ بشرطة ولا ينتهي بها</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>أدخِل اسم مضيف كاملًا مثل vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>تحتاج الشهادة إلى اسم مضيف، لا إلى عنوان IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>أدخِل اسم مضيف أو عنوان IP</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>لم يعد تنسيق الاشتراك هذا مدعومًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>لم يعد بالإمكان استخدام نوع اشتراك Corvane القديم هذا للاتصال في هذا الإصدار من التطبيق.
أزِل الخادم من التطبيق للمتابعة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>لا يمكن إزالة الخادم أثناء وجود اتصال نشط</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>تتعذّر قراءة الملف %1 الذي يشير إليه ملف التعريف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>تتعذّر قراءة الملفات التي يشير إليها ملف التعريف: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>يشير ملف التعريف إلى الملف %1 بمسار نسبي: افتح ملف التعريف من مجلده</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>الملف %1 الذي يشير إليه ملف التعريف يقع خارج مجلد ملف التعريف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>يُوصل إلى الملف %1 الذي يذكره ملف التعريف عبر الرابط الرمزي %2، الذي ربما أنشأه أو غيّره حساب آخر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>يتم الوصول إلى الملف %1 الذي يشير إليه ملف التعريف عبر رابط رمزي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>الملف %1 الذي يذكره ملف التعريف يخص حسابًا آخر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>الملف %1 الذي يذكره ملف التعريف ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>الملف %1 الذي يشير إليه ملف التعريف ليس ملف مفتاح ولا ملف بيانات اعتماد</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>يحدد ملف التعريف ملف بيانات اعتماد الوكيل %1 داخل كتلة &lt;connection&gt;، حيث لا يستطيع OpenVPN تضمينها مباشرةً</translation>
    </message>
</context>
</TS>
