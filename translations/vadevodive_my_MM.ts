<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my_MM">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>လိပ်စာသည် မှန်ကန်သော IP လိပ်စာ မဟုတ်ပုံရပါသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>DNS ဆာဗာအသစ် ထည့်ပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>DNS ဆာဗာ ရှိပြီးသားဖြစ်သည်- %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>DNS ဆာဗာ ဖယ်ရှားပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>ဖိုင်ကို ဖွင့်၍မရပါ- %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>ဖိုင်မှ JSON ဒေတာကို ခွဲခြမ်းဖတ်၍မရပါ- %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>ဖိုင်ရှိ JSON ဒေတာသည် စာရင်း မဟုတ်ပါ- %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>တင်သွင်းမှု ပြီးဆုံးပါပြီ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>ထုတ်ယူမှု ပြီးဆုံးပါပြီ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ဖိုင်ကို သိမ်း၍မရပါ- %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>အသက်ဝင်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>အသက်မဝင်</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%2 အနက် %1</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;သင့်ဒေသတွင် မရနိုင်ပါ။ VPN ဖွင့်ထားပါက ပိတ်ပြီး ယခင်စာမျက်နှာသို့ ပြန်သွားကာ ထပ်ကြိုးစားပါ။&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>အက်ပ် ထည့်ပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>ဤအက်ပ်ကို ထည့်ပြီးသားဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>ရွေးထားသော အက်ပ်များကို ထည့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>အက်ပ် ဖယ်ရှားပြီးပါပြီ- %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>နောက်သို့</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>ဆက်လုပ်ရန် ပုံထဲမှ ဂဏန်းများကို ရိုက်ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>ပြန်လည်ဆန်းသစ်ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>ပုံထဲမှ ဂဏန်းများ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>ဆင့်ကဲ ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>ဆင့်ကဲ ဆုံမှတ်နှင့် ပို့တ်သည် ဤဆာဗာသို့ ဒေတာလွှဲပေးသော ဝင်ပေါက်ဆာဗာ၏ လိပ်စာနှင့် ပို့တ် ဖြစ်သည်။ ကလိုင်းယင့် ဖွဲ့စည်းပုံအသစ်များသည် ဤဆာဗာ၏ လိပ်စာနှင့် ပို့တ်အစား ၎င်းတို့သို့ ချိတ်ဆက်မည်။ ရှိပြီးသား ဖွဲ့စည်းပုံများ မပြောင်းပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>ဆင့်ကဲ ဆုံမှတ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>%1 အဖြစ် သိမ်းပါမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>ဆင့်ကဲ ပို့တ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>ဖွဲ့စည်းပုံ ပြင်ဆင်နေစဉ် ချိတ်ဆက်မှုဖြတ်၍ မရပါ</translation>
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
        <translation>ချိတ်ဆက်ရန်</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>ချိတ်ဆက်နေသည်...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>ချိတ်ဆက်ပြီး</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>ပြင်ဆင်နေသည်...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>ချိတ်ဆက်မှုဖြတ်နေသည်...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>ပြန်ချိတ်ဆက်နေသည်...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>ဖြတ်ယူ(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>ကူးယူ(&amp;C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>ကူးထည့်(&amp;P)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>အားလုံးရွေး(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>“%1” တွင် ဘာမျှ မတွေ့ပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>ဘာမျှ မတွေ့ပါ။ စာလုံးပေါင်းကို စစ်ပါ သို့မဟုတ် ရှာဖွေမှုကို ပြောင်းပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>တည်နေရာ မရှိသေးပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>အားလုံးပြရန်</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>ဥရောပ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>အာရှ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>အမေရိကတိုက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>အာဖရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>အိုရှန်းနီးယား</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>အထူး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>အခြား</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>ဥရောပ မြောက်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>ဥရောပ အနောက်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>ဥရောပ အလယ်ပိုင်းနှင့် အရှေ့ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>ဥရောပ တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>အာရှ အနောက်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>အာရှ အလယ်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>အာရှ တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>အာရှ အရှေ့ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>အရှေ့တောင်အာရှ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>မြောက်အမေရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>အလယ်အမေရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>ကာရစ်ဘီယံ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>တောင်အမေရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>အာဖရိက မြောက်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>အာဖရိက အနောက်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>အာဖရိက အလယ်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>အာဖရိက အရှေ့ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>အာဖရိက တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>ဩစတြေးလျနှင့် နယူးဇီလန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>မယ်လာနီးရှား</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>မိုက်ခရိုနီးရှား</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>ပိုလီနီးရှား</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>နော်ဒစ် နိုင်ငံများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>ဘော်လ်တစ် နိုင်ငံများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>ယူနိုက်တက်ကင်းဒမ်းနှင့် အိုင်ယာလန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>ဥရောပ အနောက်တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>ဥရောပ အရှေ့တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>ကော့ကေးဆပ်နှင့် တူရကီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>အာရေဗျ ကျွန်းဆွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>လီဗန့်နှင့် မက်ဆိုပိုတေးမီးယား</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>အန်တီလီ ကျွန်းစုကြီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>အန်တီလီ ကျွန်းစုငယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>ဘဟားမားနှင့် ကာရစ်ဘီယံ တောင်ပိုင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>ဆာဟဲလ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>ဂီနီ ပင်လယ်ကွေ့</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>အတ္တလန္တိတ် အနောက်အာဖရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>အရှေ့အာဖရိက (ကုန်းမြေ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>အရှေ့တောင် အာဖရိက</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>အိန္ဒိယ သမုဒ္ဒရာ ကျွန်းများ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>အကြိုက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>အားလုံး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>ခွင့်ပြုစာရင်းများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>ဖန်တီးထားသည်များ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>ခွင့်ပြုစာရင်းသုံး ကွန်ရက်များအတွက်</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>နိုင်ငံ သို့မဟုတ် ဒေသ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>စီရန်</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>ဂဏန်း သို့မဟုတ် 100-200 ကဲ့သို့ အပိုင်းအခြား ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>ဤသည် သင့်ဆာဗာ ဖြစ်ပါသလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>ဆာဗာသည် %1 ကီးဖြင့် မိမိကိုယ်ကို သက်သေပြသည်၊ ကီးလက်ဗွေ
%2
၎င်းကို ဆာဗာက ပြသသော လက်ဗွေနှင့် နှိုင်းယှဉ်ပါ။ ကိုက်ညီမှသာ ဆက်လုပ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>ဆာဗာသည် ၎င်း၏ %1 ကီးဖြင့် မိမိကိုယ်ကို သက်သေပြသည်၊ ကီးလက်ဗွေ
%2
၎င်းကို ဆာဗာက ပြသသော လက်ဗွေနှင့် နှိုင်းယှဉ်ပါ (ssh-keygen -l -f %3)။ ကိုက်ညီမှသာ ဆက်လုပ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>ယုံကြည်ပြီး ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>ဖွဲ့စည်းပုံ စာကြောင်းတွင် mKCP ဆက်တင်များ %1 မပါဝင်ပါ- ၎င်းကို တင်သွင်းသူသည် ယင်းတို့အတွက် အင်ဂျင်၏ မူလတန်ဖိုးများကို အသုံးပြုပါမည်။</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>အကြိုက်များမှ ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>အကြိုက်များသို့ ထည့်ရန်</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>ချိတ်ဆက်ရန် ကြိုးစားနေစဉ် ပရိုတိုကော ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ပရိုတိုကော ပြောင်း၍မရပါ</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>ဆာဗာများ ပြရန်</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 သည် ခေတ်နောက်ကျပြီး ပံ့ပိုးမှု မရှိတော့ပါ။ ဆက်သုံးရန် CorvaneWG 3.1 ကွန်တိန်နာကို အသစ် ထည့်သွင်းရပါမည်။</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>ဆာဗာများ</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN ပရိုတိုကော</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>ထည့်သွင်းထားသော ပရိုတိုကောကို ရွေးပါ သို့မဟုတ် အသစ်ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>အချို့ ဆိုက် သို့မဟုတ် အက်ပ်များကို VPN မှတစ်ဆင့် ချိတ်ဆက်ပြီး ကျန်သည်တို့ကို VPN ကို ကျော်၍ သုံးနိုင်စေသည်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>ဆာဗာပေါ်ရှိ လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>ဖွင့်ထားသည် 
လက်ရှိဆာဗာအတွက် ပိတ်၍မရပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>ဆိုက်အလိုက် လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>ဖွင့်ထား</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>ပိတ်ထား</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>လင့်ခ်၏ အစပိုင်း %1 ရှေ့တွင် စာသား၌ နေရာလွတ်များ ရှိသည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>လင့်ခ်၏ အစပိုင်း ကို စာလုံးသေးဖြင့် %1 ဟု ရေးရမည်။</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>ဖိုင်၏ %1 ဆက်တင်ကို မပံ့ပိုးသဖြင့် ချန်လှပ်ထားသည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>ဖိုင်တွင် [Peer] အပိုင်း %1 ခု ပါသော်လည်း ပရိုဂရမ်သည် ချိတ်ဆက်မှုတစ်ခုလျှင် peer တစ်ခုသာ ထားသည်။ peer တစ်ခုစီကို ချိတ်ဆက်မှုတစ်ခုစီအဖြစ် တင်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>စာကြောင်း %1 (Endpoint) သည် ပို့တ် ပါနိုင်သော ဟို့စ် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>ဖိုင်တွင် Endpoint မပါပါ။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>ဖိုင်တွင် PrivateKey၊ Address နှင့် PublicKey တို့အနက် တစ်ခု မပါပါ။</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>တန်ဖိုးသည် စာသား မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>တန်ဖိုးသည် စံ base64 ဖြင့် ရေးထားသော 32 ဘိုက် ကီး မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>တန်ဖိုးသည် ရှေ့ဆက် ပါနိုင်သော လိပ်စာစာရင်း မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>တန်ဖိုးသည် ဟို့စ်အမည်လည်း မဟုတ်၊ လိပ်စာလည်း မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>တန်ဖိုးသည် 1 မှ 65535 အတွင်း ပို့တ်နံပါတ် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>တန်ဖိုးသည် 576 မှ 65535 အတွင်း ဂဏန်း မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>တန်ဖိုးသည် 0 မှ 65535 အတွင်း ဂဏန်း သို့မဟုတ် အပိုင်းအခြား မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>တန်ဖိုးသည် စာရင်း မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>တန်ဖိုးတွင် အပိုင်းအခြား %1 ခု ပါဝင်ပြီး ချိတ်ဆက်မှုတစ်ခုတွင် ခွင့်ပြုသော %2 ခုထက် များသည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>တန်ဖိုးတွင် စာသား မဟုတ်သော အချက်တစ်ခု ပါဝင်သည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>တန်ဖိုးတွင် လိပ်စာ အပိုင်းအခြား မဟုတ်သော အချက်တစ်ခု ပါဝင်သည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>တန်ဖိုးသည် ၎င်း၏ ပါရာမီတာ ပုံစံနှင့် မကိုက်ညီပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>တန်ဖိုး မရှိပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>တန်ဖိုး မမှန်ကန်ပါ။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>စာကြောင်းတွင် ထိန်းချုပ်အက္ခရာ၊ ဘိုက်အစီအစဉ်အမှတ်အသား သို့မဟုတ် ASCII ပြင်ပ အက္ခရာ ပါဝင်နေသည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>စာကြောင်းသည် OpenVPN က စာကြောင်းတစ်ကြောင်းအဖြစ် ဖတ်သော 253 ဘိုက်ထက် ရှည်နေသည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN က စာကြောင်းကို အခြားနည်းဖြင့် ဖတ်နိုင်သည်- ၎င်း၏ ကိုးကားအမှတ်အသား၊ နောက်ပြန်မျဉ်းစောင်းနှင့် တဂ်များကို စစ်ဆေးပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>စာကြောင်းသည် ဤနေရာတွင် ခွင့်မပြုသော ဘလောက်ကို ဖွင့်ထားသည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>ဘလောက်တစ်ခု မဆုံးပါ၊ သို့မဟုတ် အခြားဘလောက်အတွင်း ဆုံးနေသည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>%1 ၏ အကြောင်းအရာသည် ဖြစ်သင့်သော ကီး၊ လက်မှတ် သို့မဟုတ် အထောက်အထား မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>ညွှန်ကြားချက် %1 ၏ အငြင်းအခုံ အရေအတွက်ကို OpenVPN လက်မခံပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>ညွှန်ကြားချက် %1 သည် ကလိုင်းယင့်အတွက် မဟုတ်သော သယ်ယူမှုကို ဖော်ပြထားသည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>ညွှန်ကြားချက် %1 တွင် ပရိုဂရမ် မပံ့ပိုးသော တန်ဖိုး ပါဝင်နေသည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>ညွှန်ကြားချက် %1 သည် ဖိုင်တစ်ခုကို ဖော်ပြထားသည်- ပရိုဖိုင်ကို ထပ်မံ တင်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>ညွှန်ကြားချက် %1 တွင် ဖော်ပြထားသော ဖိုင်ကို ဖတ်၍မရပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>OpenVPN ပရိုဖိုင်၏ စာကြောင်း %1- %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>ချိတ်ဆက်မှုက ဤ Xray စာရွက်စာတမ်းကို ငြင်းပယ်သည်- %1။</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>ချိတ်ဆက်သည့်အခါ စာရွက်စာတမ်း၏ %1 ကို ချန်လှပ်ထားပါသည်။</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>စာရွက်စာတမ်း၏ outbound %1 သည် ဒေတာ (traffic) ကို သယ်ဆောင်သော်လည်း ချိတ်ဆက်မှုက ၎င်း၏ ပရိုတိုကော သို့မဟုတ် transport ကို မပံ့ပိုးပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>ချိတ်ဆက်သည့်အခါ စာရွက်စာတမ်း၏ outbound %1 ကို ချန်လှပ်ထားပါသည်။</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>ပရိုဖိုင်သည် TLS အစား static ကီး (secret) ကို သုံးထားပြီး ဤပရိုဂရမ်က ၎င်းကို မပံ့ပိုးပါ။</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>ပရိုဖိုင်တွင် ကလိုင်းယင့် အထောက်အထားစိစစ်ရန် နည်းလမ်း မပါပါ- cert နှင့် key၊ pkcs12 သို့မဟုတ် auth-user-pass ကို သုံးပါ။</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>%1 ရှိ ဆာဗာ လိပ်စာကို ငြင်းပယ်ခဲ့သည်- %2။</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>စာရင်းသွင်းမှု၏ ဆာဗာ %1 ကို တင်သွင်းမထားပါ- ၎င်း၏ ပထမ ဆာဗာကိုသာ တင်သွင်းပါသည်။</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (စာကြောင်း %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>ချိတ်ဆက်မှု၏ %1- %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>စာကြောင်း %1- WireGuard တွင် [%2] အပိုင်း မရှိပါ။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>စာကြောင်း %1 (%2) သည် မည်သည့်အပိုင်းမဆို မတိုင်မီ ရှိနေသည်။</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>စာကြောင်း %1 (%2) သည် [%4] တွင် မဟုတ်ဘဲ [%3] အပိုင်းတွင် ရှိရမည်။</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>ဖိုင်တွင် [Peer] အပိုင်း မရှိပါ- ချိတ်ဆက်ရန် ဆာဗာ မပါပါ။</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>စာကြောင်း %1 (%2)- %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>DNS ရှာဖွေရေး ဒိုမိန်း %1 ကို မပံ့ပိုးသဖြင့် ချန်လှပ်ထားသည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>DNS ဆာဗာ နှစ်ခုသာ ပံ့ပိုးသည်- %1 ကို ချန်လှပ်ထားသည်။</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>လင့်ခ်၏ ဟို့စ်</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>ဤဖွဲ့စည်းပုံတွင် OpenVPN ဆက်တင် ပါဝင်သည်။ OpenVPN ဖွဲ့စည်းပုံများတွင် အန္တရာယ်ရှိသော script များ ပါနိုင်သဖြင့် ဤဖွဲ့စည်းပုံ ပေးသူကို အပြည့်အဝ ယုံကြည်မှသာ ထည့်ပါ။ </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;တင်သွင်းသော ဖွဲ့စည်းပုံတွင် အန္တရာယ်ဖြစ်နိုင်သော စာကြောင်းများ တွေ့ရှိသည်-</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>ကိုယ်ပိုင်ကီး</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>အသုံးပြုသူအမည်နှင့် စကားဝှက်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>ပရောက်စီ အသုံးပြုသူအမည်နှင့် စကားဝှက်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS ကီး</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>ရုပ်သိမ်းထားသော လက်မှတ်စာရင်း၊ ချိတ်ဆက်တိုင်း ပြန်ဖတ်သည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>လက်မှတ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;ပရိုဖိုင်သည် ဤကွန်ပျူတာရှိ အောက်ပါဖိုင်များကို ဖွဲ့စည်းပုံထဲသို့ ဖတ်ထည့်သည်-</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;ချိတ်ဆက်သည့်အခါ ပရိုဖိုင်၏ အောက်ပါစာကြောင်းများကို ချန်ထားသည်- %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>ဆာဗာပေါ်ရှိ ယခင် ဆက်တင်များကို ပြန်ယူပြီးပါပြီ၊ သိမ်းထားသော ဆက်တင်များ မပြောင်းလဲပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>ဆာဗာပေါ်ရှိ ယခင် ဆက်တင်များကို ပြန်မယူနိုင်ပါ (%1)။</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>ဆာဗာ IP လိပ်စာတွင် ပို့တ် ခွဲခြားသင်္ကေတ &quot;:&quot; တစ်ခုထက်ပို ပါနေသည်။ ပို့တ်ပါသော IPv6 လိပ်စာကို [လိပ်စာ]:ပို့တ် ပုံစံဖြင့် ရေးပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>လေးထောင့်ကွင်းအတွင်းရှိ ဆာဗာ IP လိပ်စာသည် [လိပ်စာ] သို့မဟုတ် [လိပ်စာ]:ပို့တ် ပုံစံဖြင့် ရေးထားသော IPv6 လိပ်စာ ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ဆာဗာ IP လိပ်စာသည် အပြည့်ရေးထားသော IP လိပ်စာလည်း မဟုတ်၊ စာလုံး၊ ဂဏန်း၊ တုံးတို နှင့် အစက်များဖြင့် ဖွဲ့ထားသော ဟို့စ်အမည်လည်း မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>%1 ကို ဆာဗာပေါ်တွင် တွေ့ရှိသော်လည်း မထည့်ထားပါ- %2 ဆာဗာ၏ စာမျက်နှာတွင် ဖယ်ရှားပါ သို့မဟုတ် ထပ်မံ ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 ကို အောင်မြင်စွာ ထည့်သွင်းပြီးပါပြီ။ </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 ကို ဆာဗာပေါ်တွင် ထည့်သွင်းပြီးသား ဖြစ်သည်။ </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
ဆာဗာပေါ်တွင် ထည့်သွင်းပြီးသား ကွန်တိန်နာများကို ထည့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
ဆာဗာပေါ်တွင် ထည့်သွင်းပြီးသား ကွန်တိန်နာများ တွေ့ရှိသည်။ ထည့်သွင်းထားသော ကွန်တိန်နာအားလုံးကို အက်ပ်ထဲသို့ ထည့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>ဆာဗာကို အောင်မြင်စွာ ထည့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>ဆာဗာ “%1” ကို ပြန်စတင်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>ဆာဗာ “%1” ရှိ ပက်ကေ့ဂျ်များကို အပ်ဒိတ်လုပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>ဆာဗာ “%1” မှ ကွန်တိန်နာအားလုံးကို ဖယ်ရှားပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>ဆာဗာ “%1” ကို ဖယ်ရှားပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>&apos;%1&apos; ၏ သိမ်းထားသော ကီးကို မေ့ပစ်ပြီးပါပြီ။ နောက်တစ်ကြိမ် ချိတ်ဆက်ချိန်တွင် ဆာဗာ ပြသသော ကီးကို သိမ်းပါမည်။</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>ဆက်တင်များကို အောင်မြင်စွာ အပ်ဒိတ်လုပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>%1 ၏ ကက်ရှ်ထားသော ပရိုဖိုင်ကို ရှင်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>%1 ကို ဆာဗာ “%2” မှ ဖယ်ရှားပြီးပါပြီ</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>JSON ဒေတာကို ခွဲခြမ်းဖတ်၍မရပါ- %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>JSON ဒေတာသည် စာရင်း မဟုတ်ပါ</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>IPv6 ဆိုက်များကို WireGuard အခြေခံ တန်နယ်များမှတစ်ဆင့်သာ လမ်းကြောင်းပေးပါသည်- OpenVPN နှင့် Xray တန်နယ်များသည် IPv6 ကို ပိတ်ထားသောကြောင့် ၎င်းတို့မှတစ်ဆင့် ဤဆိုက်များကို ဝင်ရောက်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>ဆိုက်အသစ် ထည့်ပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>ဆိုက် ဖယ်ရှားပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>ဆိုက်စာရင်းကို ရှင်းပြီးပါပြီ!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>ဖိုင်ကို ဖွင့်၍မရပါ- %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>တင်သွင်းမှု ပြီးဆုံးပါပြီ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>ထုတ်ယူမှု ပြီးဆုံးပါပြီ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ဖိုင်ကို သိမ်း၍မရပါ- %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>Premium တွင် ရနိုင်သည်</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>အတွင်းပိုင်း အမှားကြောင့် ပရောက်စီကို စတင်၍မရပါ။ အက်ပ်ကို ပြန်စတင်ကြည့်ပါ</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>ဒေသတွင်း ပရောက်စီ စတင်၍မရပါ။ ပို့တ် လွတ်မလွတ် စစ်ပါ</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>VPN ဖွင့်လိုက်သဖြင့် ဒေသတွင်း ပရောက်စီ ရပ်သွားသည်</translation>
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
        <translation>အနည်းဆုံး</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>အများဆုံး</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>VadevodIVE အသိပေးချက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>လုံခြုံမှုမရှိသော ကွန်ရက် တွေ့ရှိသည်- </translation>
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
        <translation>VPN ချိတ်ဆက်ပြီး</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN ချိတ်ဆက်မှု ပြတ်သွားပြီ</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>ညွှန်ကြားချက် %1၊ စာကြောင်း %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>%1 မှ ဝန်ဆောင်မှုများကို ဖယ်ရှားနေသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>များသောအားဖြင့် 5 မိနစ်ထက် မပိုပါ</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>ဂိတ်ဝေး ဆုံမှတ်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>ဂိတ်ဝေး ပရောက်စီ သိုလှောင်ရာများ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>ဂိတ်ဝေး အများသုံးကီး</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>ဆက်တင်များ သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>Dev ဂိတ်ဝေး ပတ်ဝန်းကျင်</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>ချိတ်ဆက်ရန် ကြိုးစားနေစဉ် ပရိုတိုကော ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ပရိုတိုကော ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>မှတ်တမ်းတင်ခြင်း ဖွင့်ထားသည်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>Dev ဂိတ်ဝေး ဖွင့်ထားသည်</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>လမ်းကြောင်းခွဲခြင်း ဖွင့်ထားသည်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>လမ်းကြောင်းခွဲခြင်း ပိတ်ထားသည်</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - အမှိုက်ပက်ကက် အရေအတွက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - အမှိုက်ပက်ကက် အနည်းဆုံးအရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - အမှိုက်ပက်ကက် အများဆုံးအရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - ပထမ အထူးအမှိုက်ပက်ကက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - ဒုတိယ အထူးအမှိုက်ပက်ကက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - တတိယ အထူးအမှိုက်ပက်ကက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - စတုတ္ထ အထူးအမှိုက်ပက်ကက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - ပဉ္စမ အထူးအမှိုက်ပက်ကက်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - အကြောင်းအရာ ဖြည့်စွက်ဒေတာ ထပ်ပေါင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - ကီးအသစ်လဲမည့် အချိန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - ကီးအသစ်လဲခြင်း အချိန်ကုန်ဆုံးမှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - ငြင်းပယ်မည့် အချိန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive အချိန်ကုန်ဆုံးမှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - handshake အများဆုံး ကြိုးစားအကြိမ်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - Cookie Reply ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU သည် 576 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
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
        <translation>ဆာဗာ ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - အမှိုက်ပက်ကက် အရေအတွက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - အမှိုက်ပက်ကက် အနည်းဆုံးအရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - အမှိုက်ပက်ကက် အများဆုံးအရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - Init ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - Response ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - Cookie reply ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - Transport ပက်ကက် အမှိုက်အရွယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - Init ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - Response ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - Transport ပက်ကက် magic ခေါင်းစီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - အထူးအမှိုက် 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - အထူးအမှိုက် 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - အထူးအမှိုက် 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - အထူးအမှိုက် 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - အထူးအမှိုက် 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - အကြောင်းအရာ ဖြည့်စွက်ဒေတာ ထပ်ပေါင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - ကီးအသစ်လဲမည့် အချိန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - ကီးအသစ်လဲခြင်း အချိန်ကုန်ဆုံးမှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - ငြင်းပယ်မည့် အချိန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - Keepalive အချိန်ကုန်ဆုံးမှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - handshake အများဆုံး ကြိုးစားအကြိမ်</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>H1-H4 အကွက်များ၏ တန်ဖိုးများ မတူညီရပါမည်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>S1 + message initiation အရွယ် (148) ၏ တန်ဖိုးသည် S2 + message response အရွယ် (92) + S3 + cookie reply အရွယ် (64) + S4 + transport packet အရွယ် (32) နှင့် မညီရပါ</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>VPN လိပ်စာ ကွန်ရက်ခွဲ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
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
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>OpenVPN ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN လိပ်စာ ကွန်ရက်ခွဲ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>ကွန်ရက် ပရိုတိုကော</translation>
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
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>ကုဒ်ဝှက်ခြင်းကို အလိုအလျောက် ညှိနှိုင်းရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>ဟက်ရှ် (Hash)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>ကုဒ်ဝှက်နည်း (Cipher)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS အထောက်အထား စိစစ်ခြင်း</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>VPN ပြင်ပ DNS တောင်းဆိုမှုများကို ပိတ်ဆို့ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>ကလိုင်းယင့် ဖွဲ့စည်းပုံ အပိုအမိန့်များ</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>အမိန့်များ-</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>ဆာဗာ ဖွဲ့စည်းပုံ အပိုအမိန့်များ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>%1 ကို ဆာဗာမှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>အသုံးပြုနေသော ကွန်တိန်နာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>%1 ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>ချိတ်ဆက်မှု ရွေးချယ်စရာများ ပြရန်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 ကို ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>%1 ချိတ်ဆက်မှု ရွေးချယ်စရာများ</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>WG ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU သည် 576 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>ဆာဗာ ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>WG ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN လိပ်စာ ကွန်ရက်ခွဲ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>စီးဆင်းမှု (Flow)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>ဗလာ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>QUIC လိုအပ်သော အက်ပ်များအတွက်။ ဘရောက်ဆာများ ဖွင့်မရ ဖြစ်နိုင်သည်။</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision ကို RAW (TCP) သယ်ယူမှုနှင့် TLS သို့မဟုတ် Reality လုံခြုံရေးတို့ဖြင့်သာ သုံးနိုင်သည်။</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>လုံခြုံရေး</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>မရှိ</translation>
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
        <translation>REALITY ကို mKCP သယ်ယူမှုဖြင့် မပံ့ပိုးပါ။ “မရှိ” သို့မဟုတ် TLS ကို သုံးပါ။</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>လက်ဗွေ (Fingerprint)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>ဆာဗာအမည် (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>မှန်ကန်သော IP လိပ်စာ သို့မဟုတ် ဒိုမိန်းအမည် ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>XRay ကို ကီးအသစ်များဖြင့် ပြန်ဖန်တီးမလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>XRay VLESS ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>ဆက်တင်များအကြောင်း ပိုမိုသိရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>သယ်ယူမှု</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>လုံခြုံရေး</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>စီးဆင်းမှု (Flow)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>ဆက်တင်များ ပြန်သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>ဆက်တင်များ ပြန်သတ်မှတ်မလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>XRay ဆက်တင်အားလုံး မူလအတိုင်း ပြန်ဖြစ်သွားမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>ပြန်သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>ဆက်တင်များကို မူလအတိုင်း ပြန်သတ်မှတ်ပြီးပါပြီ။ ဆာဗာတွင် အသုံးချရန် “သိမ်းရန်” ကို နှိပ်ပါ။</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>XRay ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>JSON ဖိုင်များ (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>ဖွဲ့စည်းပုံ သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>XRay ဖွဲ့စည်းပုံ ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>ဖွဲ့စည်းပုံကို အောင်မြင်စွာ တင်သွင်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>ဖွဲ့စည်းပုံ တင်သွင်း၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>XRay ဖွဲ့စည်းပုံများ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>လက်ရှိ ဆက်တင်များမှ ဖွဲ့စည်းပုံ ဖန်တီးရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>ဆက်တင်များ ထုတ်ယူရန်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>ဆက်တင်များ တင်သွင်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>JSON ပုံစံဖြင့်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>ဖွဲ့စည်းပုံများ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>သိမ်းထားသော ဖွဲ့စည်းပုံ မရှိသေးပါ။
လက်ရှိ ဆက်တင်များမှ တစ်ခု ဖန်တီးပါ။</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>ဖွဲ့စည်းပုံ အသုံးချရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>ဖွဲ့စည်းပုံ ထုတ်ယူရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>ဖွဲ့စည်းပုံ ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>ဖွဲ့စည်းပုံကို ဖျက်မလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>ဤလုပ်ဆောင်ချက်ကို ပြန်ပြင်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>သယ်ယူမှု</translation>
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
        <translation>အဆင့်မြင့် အသုံးပြုသူများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>mKCP ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>ပို့လွှတ်ချိန် ကြားကာလ (ms)။ ခွင့်ပြုအပိုင်းအခြား- 10–100။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>အပ်လုဒ် စွမ်းရည် (MB/s)။ အများဆုံး- 2147483647။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ဒေါင်းလုဒ် စွမ်းရည် (MB/s)။ အများဆုံး- 2147483647။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>ပက်ကက် အများဆုံးအရွယ် (ဘိုက်)။ အပိုင်းအခြား- 576–1460။</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>ကွန်ရက်ကျပ်မှု ဝင်းဒိုး မြှောက်ကိန်း။ အနည်းဆုံး- 1။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>ပို့လွှတ် ဝင်းဒိုး (ဘိုက်)။ mtu ထက် မငယ်ရပါ။ Xray က ဆုံးဖြတ်ရန် ဗလာ ထားပါ။</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>မုဒ်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>HTTP ပရိုဖိုင်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>ဟို့စ်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>မှန်ကန်သော IP လိပ်စာ သို့မဟုတ် ဒိုမိန်းအမည် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>လမ်းကြောင်း (Path)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>gRPC ခေါင်းစီး ပိတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>SSE ခေါင်းစီး ပိတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>Session နှင့် Sequence</translation>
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
        <translation>အပ်လုဒ်ဒေတာကို တောင်းဆိုမှုတွင် ထည့်သယ်မည့်နေရာ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>ဒေတာစီးဆင်းမှု ထိန်းညှိခြင်း</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>အပ်လုဒ် အပိုင်းအရွယ် (ဘိုက်)။ အများဆုံး- 2147483647။ 0 = ပိတ်။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>ကြားခံထားနိုင်သော POST အများဆုံး။ အပိုင်းအခြား- 0–2147483647။</translation>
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
        <translation>ဖြည့်စွက်ဒေတာနှင့် ချိတ်ဆက်မှု မျှသုံးခြင်း</translation>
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
        <translation>ဖွင့်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>ပိတ်</translation>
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
        <translation>အပိုင်းအခြား</translation>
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
        <translation>မူလ</translation>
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
        <translation>maxConcurrency သို့မဟုတ် maxConnections တစ်ခုသာ သတ်မှတ်ပါ၊ နှစ်ခုလုံး မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>HTTP ချိတ်ဆက်မှု ဆက်ထိန်းထားချိန်။ ကိန်းပြည့်၊ အနုတ်ကိန်း ဖြစ်နိုင်သည်။</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>သင့်ဆာဗာတွင် DNS ဝန်ဆောင်မှု ထည့်သွင်းထားပြီး ၎င်းကို VPN မှတစ်ဆင့်သာ သုံးနိုင်သည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>DNS လိပ်စာသည် သင့်ဆာဗာ၏ လိပ်စာနှင့် တူသည်။ DNS ကို ဆက်တင်များ၏ ချိတ်ဆက်မှု တက်ဘ်တွင် ပြင်ဆင်နိုင်သည်။</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>%1 ကို ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 ကို ဆာဗာမှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>အလုပ်လုပ်နေသော ဆာဗာမှ CorvaneDNS ကို ဖယ်ရှား၍မရပါ</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>ဆက်တင်များ သော့ခတ်ထားသည်- ချိတ်ဆက်မှု အချိန်ကုန်သွားသည် (အမှားကုဒ် %1)။ ထပ်ကြိုးစားရန် စာမျက်နှာကို ပြန်ဖွင့်ပါ။</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>ပရောက်စီ တက်ဂ် သည် 16 လီ စာလုံး (0-9, A-F) 32 လုံး အတိအကျ ဖြစ်ရမည်၊ သို့မဟုတ် ဗလာ ထားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>မှန်ကန်သော ဒိုမိန်းအမည် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>မှန်ကန်သော IPv4 လိပ်စာ ထည့်ပါ</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>NAT အတွင်း IP- မှန်ကန်သော IPv4 လိပ်စာ ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Telegram ချိတ်ဆက်မှု လင့်ခ်</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>ဤဆက်တင်များအကြောင်း ပိုမိုဖတ်ရန်</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Telegram ချိတ်ဆက်မှု လင့်ခ် သုံးရန်</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>ကူးယူရန်</translation>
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
        <translation>ကူးယူပြီးပါပြီ</translation>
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
        <translation>သို့မဟုတ် ပရောက်စီ အသေးစိတ်ကို ကိုယ်တိုင် ထည့်ပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>ဟို့စ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>လျှို့ဝှက်ကုဒ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>ပြုလုပ်နည်း</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>%1 ကို ဆာဗာမှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>ပရောက်စီ ရပ်သွားမည်ဖြစ်ပြီး အသုံးပြုသူအားလုံး ဝင်ရောက်ခွင့် ဆုံးရှုံးမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>ဆာဗာသို့ ဆက်သွယ်၍မရပါ — ဆက်တင်များ မရနိုင်ပါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>အခြေခံ လျှို့ဝှက်ကုဒ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>မထုတ်ရသေးပါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>လျှို့ဝှက်ကုဒ်အသစ် ထုတ်ရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>လျှို့ဝှက်ကုဒ်အသစ် ထုတ်မလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>ရှိပြီးသား ချိတ်ဆက်မှုလင့်ခ်အားလုံး အလုပ်မလုပ်တော့ပါ။ အသုံးပြုသူများ လင့်ခ်အသစ် လိုအပ်မည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>ထုတ်ရန်</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>အများသုံး ဟို့စ် / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>ဆာဗာ IP ကို အလိုအလျောက် သုံးရန် ဗလာ ထားပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>%1 အဖြစ် သိမ်းပါမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ ၎င်းသည် ချိတ်ဆက်မှုလင့်ခ်များရှိ ဆာဗာ IP ကို အစားထိုးသည်။ ဤဟို့စ်/ဒိုမိန်းသည် သင့်ဆာဗာကို ညွှန်ကြောင်း သေချာပါစေ။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>ဆာဗာ ပို့တ်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS သည် 443 မှလွဲ၍ အခြားပို့တ်များတွင် အလုပ်မလုပ်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>%1 ဖြင့် ပရိုမိုးရှင်း ချန်နယ်ကို ရွေးပါ။ တက်ဂ်သည် ဘော့ ၏ မက်ဆေ့ချ်မှ 16 လီ စာလုံး 32 လုံး သို့မဟုတ် ဗလာ ဖြစ်သည်။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>ပရိုမိုးရှင်း ချန်နယ် တက်ဂ် (ရွေးချယ်နိုင်)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>%1 မှ 16 လီ စာလုံး 32 လုံး</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>ပရောက်စီ တက်ဂ် သည် 16 လီ စာလုံး (0-9, A-F) 32 လုံး အတိအကျ ဖြစ်ရပါမည်။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>ပရောက်စီ တက်ဂ် သည် 16 လီ စာလုံး (0-9, A-F) 32 လုံး အတိအကျ ဖြစ်ရပါမည်။ မသုံးပါက ဗလာ ထားပါ။</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>တက်ဂ် ရယူရန်နေရာ</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>သယ်ယူမှု မုဒ်</translation>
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
        <translation>စံ MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>FakeTLS ဒိုမိန်း</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>ဒိုမိန်းကို FakeTLS ကလိုင်းယင့် လျှို့ဝှက်ကုဒ်ထဲ ကုဒ်ပြောင်းထည့်ထားသည် (ee + base_secret + hex(domain))။ ၎င်းသည် HTTPS / TLS 1.3 ကို ပံ့ပိုးရပါမည်။</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ ဒိုမိန်း ပြောင်းပါက ယခင်ထုတ်ပေးထားသော FakeTLS ချိတ်ဆက်မှုလင့်ခ်အားလုံး အသုံးမဝင်တော့ပါ။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>အဆင့်မြင့်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>အပို လျှို့ဝှက်ကုဒ်များ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>ရှိပြီးသား အသုံးပြုသူများကို ချိတ်ဆက်မှုမဖြတ်ဘဲ တဖြည်းဖြည်း ပြောင်းရွှေ့နိုင်ရန် အပို လျှို့ဝှက်ကုဒ်များ ထည့်ပါ။</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>ဝဘ် လင့်ခ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>အက်ပ် လင့်ခ်</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>အပို လျှို့ဝှက်ကုဒ် ထည့်ရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>လုပ်ငန်းစဉ် မုဒ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>အလိုအလျောက်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>ကိုယ်တိုင်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>FakeTLS မုဒ်အတွက် worker များကို 0 သို့ အလိုအလျောက် သတ်မှတ်သည်။</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>လုပ်ငန်းစဉ် အရေအတွက်</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>အတွင်း IP</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>စစ်ဆေးချက်များ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>စစ်ဆေးချက်များ ပြန်လည်ဆန်းသစ်ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>အများသုံး ပို့တ် ဆက်သွယ်နိုင်</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>ဟုတ်</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>မဟုတ်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Telegram ဆာဗာများ ဆက်သွယ်နိုင်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>ချိတ်ဆက်ထားသော ကလိုင်းယင့်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>နောက်ဆုံး ဖွဲ့စည်းပုံ ပြန်လည်ဆန်းသစ်ချိန်</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>စာရင်းအင်း ဆုံမှတ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>ပြန်လည်ဆန်းသစ်နေသည်…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>စစ်ဆေးချက်များ ပြန်လည်ဆန်းသစ်ရန် ↻ ကို နှိပ်ပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>ဆက်တင်များ ပြောင်းပါက ပရောက်စီ ချိတ်ဆက်မှုလင့်ခ် ပြောင်းသွားမည်။ လင့်ခ်အဟောင်း အလုပ်မလုပ်တော့ပါ။</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>MTProxy ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>အင်တာနက် ချိတ်ဆက်မှု မရှိပါ။ MTProxy ဆက်တင်များ ပြောင်းရန် အင်တာနက်သို့ ချိတ်ဆက်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy စတင်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy ရပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>MTProxy ကို အရင် ထည့်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>MTProxy ချိတ်ဆက်မှု လင့်ခ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>MTProxy ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>MTProxy ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>ဆက်တင်များ ပြင်ရန် MTProxy ကို ဖွင့်ပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>လျှို့ဝှက်ကုဒ်အသစ် သိမ်းပြီးပါပြီ။ MTProxy စတင်သောအခါ အသုံးချမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>ဆာဗာသည် NAT / Docker ဘရိဂျ် နောက်တွင် ရှိသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>သင့်ဆာဗာကို အင်တာနက်မှ တိုက်ရိုက် မဆက်သွယ်နိုင်ပါက ဖွင့်ပါ၊ ဥပမာ Docker သို့မဟုတ် ပုဂ္ဂလိက ကွန်ရက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>ပြင်ပ IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>NAT ပြင်ပ IP- မှန်ကန်သော IPv4 လိပ်စာ ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>အဝေးရှိ SFTP ဖိုဒါကို ဒေသတွင်း ဒရိုက် အဖြစ် တပ်ဆင်ရန် အောက်ပါအဆင့်များကို လုပ်ဆောင်ပါ- &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. WinFsp ၏ နောက်ဆုံးဗားရှင်းကို ထည့်သွင်းပါ။&lt;br&gt;2. SSHFS-Win ၏ နောက်ဆုံးဗားရှင်းကို ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. macFUSE ၏ နောက်ဆုံးဗားရှင်းကို ထည့်သွင်းပါ။&lt;br&gt;2. SSHFS ၏ နောက်ဆုံးဗားရှင်းကို ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>ဖိုဒါကို မတပ်ဆင်ခဲ့ပါ- ဆာဗာကီးကို မယုံကြည်ခဲ့ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>ဆက်တင်များကို အောင်မြင်စွာ အပ်ဒိတ်လုပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>SFTP ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>ဖိုဒါကို စက်ပေါ်တွင် တပ်ဆင်ရန်</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>အသေးစိတ် လမ်းညွှန်</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>စကားဝှက် ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>အသုံးပြုသူအမည် ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>ဆက်တင်များကို အောင်မြင်စွာ အပ်ဒိတ်လုပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>SOCKS5 ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>ချိတ်ဆက်မှု ဆက်တင်များ ပြောင်းရန်</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>စကားဝှက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>စကားဝှက်</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>ဆက်တင်များ သော့ခတ်ထားသည်- ချိတ်ဆက်မှု အချိန်ကုန်သွားသည် (အမှားကုဒ် %1)။ ထပ်ကြိုးစားရန် စာမျက်နှာကို ပြန်ဖွင့်ပါ။</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>အင်တာနက် ချိတ်ဆက်မှု မရှိပါ။ TProxy ဆက်တင်များ ပြောင်းရန် အင်တာနက်သို့ ချိတ်ဆက်ပါ။</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS လက်မှတ်အတွက် မှန်ကန်သော အီးမေးလ် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy စတင်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy ရပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>TProxy ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Telegram WEB ပရောက်စီအကြောင်း ပိုမိုဖတ်ရန်</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Telegram WEB ပရောက်စီ လင့်ခ် သုံးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>ဟို့စ်အမည်ကို အရင် သတ်မှတ်ပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>ကူးယူရန်</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Telegram ချိတ်ဆက်မှု လင့်ခ်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>TProxy WEB ပရောက်စီ လင့်ခ်</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>သို့မဟုတ် ပရောက်စီ အသေးစိတ်ကို ကိုယ်တိုင် ထည့်ပါ။</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>ဟို့စ်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>လျှို့ဝှက်ကုဒ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>ပြုလုပ်နည်း</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>WEB သုံးနိုင်သော Telegram ကလိုင်းယင့် လိုအပ်သည် (Desktop စမ်းသပ်ဗားရှင်း)။ ပုံမှန် MTProxy လင့်ခ်များ အလုပ်မလုပ်ပါ။</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>TProxy ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 ကို ဆာဗာမှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>ပရောက်စီ ရပ်သွားမည်ဖြစ်ပြီး အသုံးပြုသူအားလုံး ဝင်ရောက်ခွင့် ဆုံးရှုံးမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>TProxy ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>ဆက်တင်များ ပြင်ရန် TProxy ကို ဖွင့်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>ဆာဗာသို့ ဆက်သွယ်၍မရပါ — ဆက်တင်များ မရနိုင်ပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>ဟို့စ်အမည်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>%1 အဖြစ် သိမ်းပါမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>မဖြစ်မနေ လိုအပ်သည်။ DNS A မှတ်တမ်း ကို ဤဆာဗာသို့ ညွှန်ပါ။ ရှေ့တွင် CDN မထားပါနှင့်။</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ACME အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Let&apos;s Encrypt လက်မှတ် ထုတ်ရန် Caddy က အသုံးပြုသည်။</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>Carrier မုဒ်</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>MTProxy လုပ်ငန်းစဉ်များ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Telemt ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>အင်တာနက် ချိတ်ဆက်မှု မရှိပါ။ Telemt ဆက်တင်များ ပြောင်းရန် အင်တာနက်သို့ ချိတ်ဆက်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt စတင်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt ရပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>Telemt ကို အရင် ထည့်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Telemt ချိတ်ဆက်မှု လင့်ခ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Telemt ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Telemt ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>ဆက်တင်များ ပြင်ရန် Telemt ကို ဖွင့်ပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>လျှို့ဝှက်ကုဒ်အသစ် သိမ်းပြီးပါပြီ။ Telemt စတင်သောအခါ အသုံးချမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>အများသုံး IP ကို ကိုယ်တိုင် သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>ပုံမှန်အားဖြင့် ပရောက်စီသည် ၎င်း၏ အများသုံး IP ကို အလိုအလျောက် ရှာဖွေသည်။ ကိုယ်တိုင် အစားထိုးရန် ဖွင့်ပါ၊ ဥပမာ ဆာဗာသည် NAT / Docker bridge နောက်တွင် ရှိသောအခါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>အများသုံး IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>အများသုံး IP- မှန်ကန်သော IPv4 လိပ်စာ ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>ဆက်တင်များကို အောင်မြင်စွာ အပ်ဒိတ်လုပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Tor ဝဘ်ဆိုက် ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>ဝဘ်ဆိုက် လိပ်စာ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>ဤလိပ်စာကို ဖွင့်ရန် &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; ကို သုံးပါ။</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>onion ဆိုက် ဖန်တီးပြီးနောက် Tor ကွန်ရက်က ၎င်းကို အသုံးပြုနိုင်အောင် မိနစ်အနည်းငယ် ကြာသည်။</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>WordPress ကို ပြင်ဆင်သောအခါ ဤ onion လိပ်စာကို ဒိုမိန်းအဖြစ် သတ်မှတ်ပါ။</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>ဆာဗာများ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>အက်ပ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>သတင်းနှင့် အသိပေးချက်များ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>အရန်ကူးယူမှု</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>VadevodIVE အကြောင်း</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>Dev ကွန်ဆိုး</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>အက်ပ်ကို ပိတ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>သင့်တွင် VadevodIVE ၏ နောက်ဆုံးဗားရှင်း ရှိပါသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>အပ်ဒိတ်များ စစ်ဆေး၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Corvane ကို ကူညီပံ့ပိုးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane သည် အခမဲ့ ပွင့်လင်းအရင်းအမြစ် အက်ပ် ဖြစ်သည်။ သဘောကျပါက ဆော့ဖ်ဝဲရေးသူများကို ကူညီပံ့ပိုးနိုင်ပါသည်။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>ဆက်သွယ်ရန်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Telegram အုပ်စု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>လုပ်ဆောင်ချက်များ ဆွေးနွေးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>အကူအညီ ဘော့</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>အက်ပ်နှင့်ပတ်သက်သော အကူအညီအတွက်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>သုံးသပ်ချက်များနှင့် ချို့ယွင်းချက် အစီရင်ခံရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>အရင်းအမြစ်ကုဒ်ကို ကြည့်ရှုရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>ဝဘ်ဆိုက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>တရားဝင် ဝဘ်ဆိုက်သို့ သွားရန်</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>ဗားရှင်း ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>စစ်ဆေးနေသည်...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>အပ်ဒိတ် စစ်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>ကိုယ်ရေးအချက်အလက် မူဝါဒ</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>ချိတ်ဆက်ရန် ကြိုးစားနေစဉ် ဆာဗာ တည်နေရာ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာ တည်နေရာ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>အကြိုက်များတွင် တည်နေရာ %1 ခု ရှိပြီးဖြစ်သည်။ တစ်ခု ဖယ်ရှားပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>ပြရန်</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>ဝန်ဆောင်မှု အချက်အလက်</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>စာရင်းသွင်းမှု သက်တမ်းကုန်သွားပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>စာရင်းသွင်းမှု မကြာမီ သက်တမ်းကုန်မည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>စာရင်းသွင်းမှု သက်တမ်းတိုးရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် စက်ကို ချိတ်မဖြုတ်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>ဒေသတွင်း ပရောက်စီ အလုပ်လုပ်နေစဉ် စက်ကို ချိတ်မဖြုတ်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>ဤစက်ကို ချိတ်ဖြုတ်မည်မှာ သေချာပါသလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>API ဖွဲ့စည်းပုံ ပြန်ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>၎င်းသည် ဤစက်ကို သင့်စာရင်းသွင်းမှုမှ ချိတ်ဖြုတ်ပါမည်။ စက်ပေါ်ရှိ စာရင်းသွင်းမှု ဆက်တင်များတွင် &quot;%1&quot; ကို နှိပ်၍ အချိန်မရွေး ပြန်ချိတ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>အသုံးပြုနေသော စက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>လက်ရှိ ချိတ်ဆက်ထားသော စက်များကို စီမံရန်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>အမှတ်အသားကို “အကူအညီ” တက်ဘ်တွင် ရှာနိုင်သည်၊ သို့မဟုတ် အက်ပ်ဗားရှင်းအဟောင်းများတွင် &apos;+&apos; ကိုနှိပ်ပြီး စာမျက်နှာထိပ်ရှိ အစက်သုံးစက်ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (လက်ရှိစက်)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>အကူအညီ တက်ဂ်- </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>နောက်ဆုံး အပ်ဒိတ်- </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>အခြားစက်တွင် ချိတ်ဆက်နည်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Corvane ဝဘ်ဆိုက်ရှိ ထည့်သွင်းနည်း လမ်းညွှန်များ</translation>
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
        <translation>ရောက်တာများ</translation>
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
        <translation>VadevodIVE ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>ဖွဲ့စည်းပုံဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>ဖွဲ့စည်းပုံကို ရုပ်သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>%1 ဖွဲ့စည်းပုံဖိုင်အသစ် ထုတ်မလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>ယခင် ဖွဲ့စည်းပုံဖိုင် အလုပ်မလုပ်တော့ဘဲ ၎င်းဖြင့် ချိတ်ဆက်၍ ရတော့မည် မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>လက်ရှိ %1 ဖွဲ့စည်းပုံဖိုင်ကို ရုပ်သိမ်းမလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>အကြိုက်များတွင် တည်နေရာ %1 ခု ရှိပြီးဖြစ်သည်။ တစ်ခု ဖယ်ရှားပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>ပြရန်</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>ရောက်တာ ပြင်ဆင်ရန် သို့မဟုတ် CorvaneWG အက်ပ်အတွက်</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>အချို့ တည်နေရာများအတွက် ဖွဲ့စည်းပုံအသစ်များ ရနိုင်သည်။ ဖိုင်များကို အပ်ဒိတ်လုပ်ရန် အကြံပြုပါသည်</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>အပ်ဒိတ် ရနိုင်သည်</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>ဖွဲ့စည်းပုံဖိုင် ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>ဖွဲ့စည်းပုံဖိုင် ရွေးချယ်စရာများ</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>%1 ဖွဲ့စည်းပုံဖိုင်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်အသစ် ထုတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>ယခင်ဖန်တီးထားသော ဖိုင် အလုပ်မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>လက်ရှိ ဖွဲ့စည်းပုံဖိုင်ကို ရုပ်သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>အခြားဆာဗာက အသုံးပြုနေသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>အလုပ်လုပ်နေသည်- 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>API ဖွဲ့စည်းပုံ ပြန်ဖွင့်မလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် API ဖွဲ့စည်းပုံ ပြန်ဖွင့်၍မရပါ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>ဤစက်ကို ချိတ်ဖြုတ်မည်မှာ သေချာပါသလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>API ဖွဲ့စည်းပုံ ပြန်ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>၎င်းသည် ဤစက်ကို သင့်စာရင်းသွင်းမှုမှ ချိတ်ဖြုတ်ပါမည်။ စက်ပေါ်ရှိ စာရင်းသွင်းမှု ဆက်တင်များတွင် &quot;%1&quot; ကို နှိပ်၍ အချိန်မရွေး ပြန်ချိတ်နိုင်ပါသည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် စက်ကို ချိတ်မဖြုတ်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>ဒေသတွင်း ပရောက်စီ အလုပ်လုပ်နေစဉ် စက်ကို ချိတ်မဖြုတ်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>အက်ပ်မှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>ဒေသတွင်း ပရောက်စီ အလုပ်လုပ်နေစဉ် ဆာဗာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>စာရင်းသွင်းမှု သက်တမ်းကုန်သွားပြီ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>စာရင်းသွင်းမှု မကြာမီ သက်တမ်းကုန်မည်</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>စာရင်းသွင်းမှု သက်တမ်းတိုးရန်</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>စာရင်းသွင်းမှု အခြေအနေ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>သက်တမ်းကုန်ဆုံးရက်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>လက်ရှိ ချိတ်ဆက်မှုများ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>အချို့ နိုင်ငံများအတွက် ဖွဲ့စည်းပုံများ အပ်ဒိတ်ဖြစ်သွားသည်။ အပ်ဒိတ်ဖြစ်သော ဖွဲ့စည်းပုံဖိုင်များကို ဒေါင်းလုဒ်လုပ်ပြီး ထည့်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>ဒေသတွင်း ပရောက်စီ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>စာရင်းသွင်းမှု ကီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>အခြားစက်များတွင် ချိတ်ဆက်ရန်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ စီမံရန်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>အသုံးပြုနေသော စက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>လက်ရှိ ချိတ်ဆက်ထားသော စက်များကို စီမံရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>အခြားစက်တွင် ချိတ်ဆက်နည်း</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>ဤစက်ကို ချိတ်ဖြုတ်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>အက်ပ်မှ ဖယ်ရှားရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>ဖွဲ့စည်းပုံဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>%1 ချိတ်ဆက်မှု ကီး</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>ကီး ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>ကီးကို ဖိုင်အဖြစ် သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>ကီး စာသား ပြရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>%1 စာရင်းသွင်းမှု ကီး</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane အက်ပ်တွင် QR ကုဒ်ကို ဖတ်ရန် ပင်မမီနူးရှိ + → “QR ကုဒ်” ကို နှိပ်ပါ</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>ကျွန်ုပ်တို့၏ နည်းပညာ အကူအညီ ကျွမ်းကျင်သူများက အချိန်မရွေး ကူညီပေးပါမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>ငွေတောင်းခံမှုနှင့် မှာယူမှု အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>ဝဘ်ဆိုက်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>အကူအညီ တက်ဂ်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် လမ်းကြောင်းခွဲခြင်း ဆက်တင်များ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>အက်ပ်အလိုက် လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>VPN မှတစ်ဆင့်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>တိုက်ရိုက်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>စာရင်းထဲရှိ အက်ပ်များ VPN မှတစ်ဆင့် မသွားရ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>စာရင်းထဲရှိ အက်ပ်များသာ VPN မှတစ်ဆင့် သွားရမည်</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>%1 ကို ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>%1 ကို ဖယ်ရှားမလား။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>အက်ပ်အမည်</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>အက်ပ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>အလိုအလျောက် စတင်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>စက်စတင်တိုင်း အက်ပ်ကို ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>အလိုအလျောက် ချိတ်ဆက်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>အက်ပ်စတင်သောအခါ VPN သို့ ချိတ်ဆက်ရန်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>ချုံ့ထားလျက် စတင်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>အက်ပ်ကို ချုံ့ထားလျက် ဖွင့်ရန် (အလိုအလျောက် စတင်ခြင်း ဖွင့်ထားမှ အလုပ်လုပ်သည်)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>သတင်း အသိပေးချက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>မဖတ်ရသေးသော သတင်းအတွက် အသိပေး အိုင်ကွန် ပြရန်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>အပ်ဒိတ်များကို အလိုအလျောက် စစ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>စတင်ချိန်တွင် အက်ပ်ဗားရှင်းအသစ် စစ်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>မှတ်တမ်းတင်ခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>ဖွင့်ထား</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>ပိတ်ထား</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>ဆက်တင်များ ပြန်သတ်မှတ်ပြီး အက်ပ်မှ ဒေတာအားလုံး ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>ဆက်တင်များ ပြန်သတ်မှတ်ပြီး အက်ပ်မှ ဒေတာအားလုံး ဖျက်မလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>ဆက်တင်အားလုံး မူလအတိုင်း ပြန်ဖြစ်သွားမည်။ ထည့်သွင်းထားသော VadevodIVE ဝန်ဆောင်မှုအားလုံး ဆာဗာပေါ်တွင် ဆက်ရှိနေမည်။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆက်တင်များ ပြန်သတ်မှတ်၍မရပါ</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>အရန်ဖိုင်များ (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>အရန်ဖိုင် သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>အရန်ဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>အရန်ဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>အရန်ဖိုင်မှ ဆက်တင်များ တင်သွင်းမလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>လက်ရှိ ဆက်တင်အားလုံး ပြန်သတ်မှတ်ခံရမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် အရန်ဆက်တင်များ ပြန်ယူ၍မရပါ</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>သင့်ဖွဲ့စည်းပုံကို အရန်ကူးရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>နောက်တစ်ကြိမ် အက်ပ်ထည့်သွင်းသောအခါ ပြန်ယူနိုင်ရန် ဆက်တင်များကို အရန်ဖိုင်အဖြစ် သိမ်းနိုင်သည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>အရန်ဖိုင်တွင် VadevodIVE ထဲ ထည့်ထားသော ဆာဗာအားလုံး၏ စကားဝှက်များနှင့် ကိုယ်ပိုင်ကီးများ ပါဝင်မည်။ ဤအချက်အလက်ကို လုံခြုံသောနေရာတွင် ထားပါ။</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>အရန်ကူးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>အရန်ဖိုင်မှ ပြန်ယူရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>CorvaneDNS သုံးရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>ဆာဗာတွင် CorvaneDNS ထည့်သွင်းထားပါက</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS ဆာဗာများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>CorvaneDNS မသုံး သို့မဟုတ် မထည့်သွင်းထားသောအခါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>ဆိုက်အလိုက် လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>VPN မှတစ်ဆင့် ဝင်လိုသော ဆိုက်များကို ရွေးနိုင်စေသည်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>VPN မပါသော ကွန်ရက် ချိတ်ဆက်မှုများကို ပိတ်ဆို့သည်</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>ပင်မ DNS ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>ဆက်တင်များ သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>မူလ DNS ဆက်တင်များ ပြန်ယူမလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>ဆက်တင်များ ပြန်သတ်မှတ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>မူလဆာဗာသည် စိတ်ကြိုက် DNS ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS ဆာဗာများ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>CorvaneDNS မသုံး သို့မဟုတ် မထည့်သွင်းထားပါက</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>ပင်မ DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>ဒုတိယ DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>မူလအတိုင်း ပြန်ယူရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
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
        <translation>ချိတ်ဆက်ထားစဉ် KillSwitch ဆက်တင်များ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>ချိတ်ဆက်မှု ပြတ်သွားပါက သင့် IP နှင့် DNS မေးမြန်းမှုများ မတော်တဆ ပေါ်မသွားစေရန် ကွန်ရက်ဒေတာ အားလုံးကို လုံခြုံသော VPN တန်နယ်မှတစ်ဆင့်သာ သွားစေရန် ဖွင့်ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>အပျော့စား KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>VPN မမျှော်လင့်ဘဲ ပြတ်သွားပါက အင်တာနက် ဝင်ရောက်ခွင့်ကို ပိတ်ဆို့သည်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>DNS ခြွင်းချက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>KillSwitch ဖွင့်ထားချိန်တွင် ဤနေရာရှိ DNS ဆာဗာများကို ဆက်သုံးနိုင်မည်။</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>လိပ်စာဖိုင်များ (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>လိပ်စာဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>လိပ်စာများ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>DNS ခြွင်းချက်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>KillSwitch ဖွင့်ထားချိန်တွင် ဤနေရာရှိ DNS ဆာဗာများကို ဆက်သုံးနိုင်မည်</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>%1 ကို ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>%1 ကို ဖျက်မလား။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4 လိပ်စာ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>လိပ်စာများ တင်သွင်း / ထုတ်ယူရန်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>တင်သွင်းသော လိပ်စာများ ထပ်ထည့်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>လိပ်စာစာရင်းကို အစားထိုးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>လိပ်စာစာရင်း သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>ပို့တ် လိုအပ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>ပို့တ်သည် %1 နှင့် %2 ကြား ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>ပို့တ် %1 ကို ဤစက်တွင် အသုံးပြုနေပြီ။ အခြားတစ်ခု ရွေးပါ</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>ပို့တ် သိမ်းပြီးပါပြီ- %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>ဒေသတွင်း ပရောက်စီကို Corvane Premium အတွက်သာ ရနိုင်သည်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>လက်ရှိဆာဗာကို သတ်မှတ်၍မရပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>ဒေသတွင်း ပရောက်စီကို အခြားဆာဗာအတွက် ဖွင့်ထားပြီး ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>ဒေသတွင်း ပရောက်စီ ဖွင့်၍ မအောင်မြင်ပါ။ ပို့တ်ကို စစ်ပါ (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>ဒေသတွင်း ပရောက်စီ ရပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>ပို့တ် %1 ကို အသုံးပြုနေသည် — လွတ်နေသော ပို့တ် %2 ကို ရွေးလိုက်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN ပိတ်ထားသည်။ ဒေသတွင်း ပရောက်စီ အလုပ်လုပ်နေသည်- 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>ဒေသတွင်း ပရောက်စီ အလုပ်လုပ်နေသည်- 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>ဒေသတွင်း ပရောက်စီ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>ဘရောက်ဆာ တိုးချဲ့ပရိုဂရမ် ကဲ့သို့ အချို့အက်ပ်များသည် VPN အစား ဤပရောက်စီမှတစ်ဆင့် Premium ဝန်ဆောင်မှုကို သုံးနိုင်သည်။ VPN နှင့် ဒေသတွင်း ပရောက်စီ တစ်ခုသာ တစ်ကြိမ်တွင် အသုံးပြုနိုင်သည်။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>ဒေသတွင်း ပရောက်စီသည် “%1” အတွက် အလုပ်လုပ်နေပြီ။ ဤဆာဗာဖြင့် သုံးရန် ထိုနေရာတွင် ပိတ်ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>ပိုမိုလေ့လာရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>လိပ်စာနှင့် ပို့တ်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>ကူးယူပြီးပါပြီ- 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>မှတ်တမ်းဖိုင်များ (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>မှတ်တမ်းဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>မှတ်တမ်းများ သိမ်း၍ မအောင်မြင်ပါ။ နောက်မှ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>အက်ပ်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>တန်နယ်</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>နောက်ထပ်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>ပြန်လည်ဆန်းသစ်ရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>မှတ်တမ်း မရှိသေးပါ</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>ချုံ့ဖိုင်များ (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>မှတ်တမ်းအားလုံး ရှင်းမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>အက်ပ်နှင့် တန်နယ် မှတ်တမ်းများကို စက်မှ ဖျက်မည်ဖြစ်ပြီး ပြန်ယူ၍ မရပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>ရှင်းရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>မှတ်တမ်းများ ရှင်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>မှတ်တမ်းဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>မှတ်တမ်းများ သိမ်း၍ မအောင်မြင်ပါ။ နောက်မှ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>မှတ်တမ်းတင်ခြင်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>မှတ်တမ်းများက ပြဿနာကို အကူအညီအဖွဲ့ ရှာဖွေရာတွင် ကူညီသည်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>မှတ်တမ်းတင်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>14 ရက်ကြာလျှင် မှတ်တမ်းတင်ခြင်း ပိတ်သွားပြီး မှတ်တမ်းများကို ဖျက်ပါမည်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>မှတ်တမ်းများ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>တန်နယ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>ချိတ်ဆက်မှု ဖြစ်ရပ်များ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>အက်ပ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>အက်ပ် ဖြစ်ရပ်များ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>မှတ်တမ်းအားလုံး သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>မှတ်တမ်းနှစ်ခုလုံးပါသော .zip ချုံ့ဖိုင်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>မှတ်တမ်းအားလုံး ရှင်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>သတင်းနှင့် အသိပေးချက်များ</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာကို ပြန်စတင်၍မရပါ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>ထည့်သွင်းထားသော ကွန်တိန်နာအားလုံးကို အက်ပ်ထဲသို့ ထည့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>ထည့်သွင်းထားသော ကွန်တိန်နာအသစ် မတွေ့ပါ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>ကာနယ် အသစ်ကဲ့သို့ အချို့ အပ်ဒိတ်များသည် ပြန်စတင်ပြီးမှသာ သက်ရောက်သည်။ ဆာဗာကို ယခု ပြန်စတင်လိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>ပြန်စတင်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>ယခု မလုပ်ပါ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>ယခင်ထည့်သွင်းထားသော Corvane ဝန်ဆောင်မှုများအတွက် ဆာဗာကို စစ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>မပြရသေးပါက ၎င်းတို့ကို အက်ပ်ထဲ ထည့်ရန်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>ဆာဗာ ပက်ကေ့ဂျ်များ အပ်ဒိတ်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>စနစ်၏ ပက်ကေ့ဂျ် စီမံကိရိယာဖြင့် စနစ် အပ်ဒိတ်များ ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>ဆာဗာပေါ်ရှိ ပက်ကေ့ဂျ်များကို အပ်ဒိတ်လုပ်လိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>အပ်ဒိတ်သည် မိနစ်အနည်းငယ် ကြာနိုင်သည်။ ဆာဗာပေါ်ရှိ Corvane ဝန်ဆောင်မှုများ ခဏ ပြန်စတင်နိုင်သည်။ ဆာဗာကို ပြန်မစတင်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>%1 ပေါ်ရှိ ပက်ကေ့ဂျ်များကို အပ်ဒိတ်လုပ်နေသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>မိနစ်အနည်းငယ် ကြာနိုင်သည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>ဆာဗာ ပြန်စတင်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>ဆာဗာကို ပြန်စတင်လိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>ပြန်စတင်ခြင်းသည် စက္ကန့် 30 ခန့် ကြာနိုင်သည်။ ဆက်လုပ်မည်မှာ သေချာပါသလား?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>ဆာဗာကို အက်ပ်မှ ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>ဆာဗာကို အက်ပ်မှ ဖယ်ရှားလိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>ထည့်သွင်းထားသော VadevodIVE ဝန်ဆောင်မှုအားလုံး ဆာဗာပေါ်တွင် ဆက်ရှိနေမည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>ဆာဗာမှ Corvane ဆော့ဖ်ဝဲကို ရှင်းလင်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>ဆာဗာမှ Corvane ဆော့ဖ်ဝဲကို ရှင်းလင်းလိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာမှ Corvane ဆော့ဖ်ဝဲကို ရှင်းလင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>သိမ်းထားသော ဆာဗာကီးကို မေ့ပစ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>ဆာဗာကို ပြန်တည်ဆောက်ပြီးချိန် သို့မဟုတ် ၎င်း၏ SSH ကီးကို အစားထိုးပြီးချိန်တွင်သာ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>သိမ်းထားသော ဆာဗာကီးကို မေ့ပစ်လိုပါသလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>နောက်တစ်ကြိမ် ချိတ်ဆက်ချိန်တွင် ဆာဗာ ပြသသော ကီးကို ယုံကြည်ပြီး သိမ်းပါမည်။ ဆာဗာ၏ ကီး ပြောင်းသွားရသည့် အကြောင်းရင်းကို သိမှသာ ဤသို့ လုပ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>မေ့ပစ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>ပရိုတိုကောများ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>ဝန်ဆောင်မှုများ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>စီမံခန့်ခွဲမှု</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>ဆာဗာအမည်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>%1 ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>ဤပရိုတိုကောကို မပံ့ပိုးတော့ပါ။</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 သည် ခေတ်နောက်ကျပြီး နောက်ဆုံး လုံခြုံရေး တိုးတက်မှုများ မပါသော်လည်း ဆက်အလုပ်လုပ်ပါမည်။ ပရိုတိုကော လုံခြုံရေး ပိုကောင်းစေရန် ဆာဗာတွင် ကွန်တိန်နာအသစ် ထည့်သွင်း၍ CorvaneWG 3.1 သို့ ပြောင်းရန် အကြံပြုပါသည်</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>%1 ချိတ်ဆက်မှု ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>ချိတ်ဆက်မှု ဖွဲ့စည်းပုံ ဖန်တီးရန် “ချိတ်ဆက်ရန်” ခလုတ်ကို နှိပ်ပါ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>%1 ဆာဗာ ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>ပရိုဖိုင် ရှင်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>%1 ပရိုဖိုင်ကို ရှင်းမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>ချိတ်ဆက်မှု ဖွဲ့စည်းပုံကို ဤစက်အတွက်သာ ဖျက်ပါမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် %1 ပရိုဖိုင်ကို ရှင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 ကို ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>%1 ကို ဆာဗာမှ ဖယ်ရှားမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>အသုံးပြုနေသော ကွန်တိန်နာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>ဆာဗာများ</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>ဆိုက်ဖိုင်များ (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် လမ်းကြောင်းခွဲခြင်း ဆက်တင်များ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>မူလဆာဗာသည် လမ်းကြောင်းခွဲခြင်း လုပ်ဆောင်ချက်ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>ဆိုက်ဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>ဆိုက်များ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>လမ်းကြောင်းခွဲခြင်း</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>VPN မှတစ်ဆင့်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>တိုက်ရိုက်</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>စာရင်းထဲရှိ လိပ်စာများကို VPN မှတစ်ဆင့် မဝင်ရ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>ဤစာရင်းရှိ ဆိုက်များကိုသာ VPN မှတစ်ဆင့် ဝင်မည်</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>%1 ကို ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>%1 ကို ဖယ်ရှားမလား။</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>ဝဘ်ဆိုက် သို့မဟုတ် IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>အပို ရွေးချယ်စရာများ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>တင်သွင်းသော ဆိုက်များ ထပ်ထည့်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>ဆိုက်စာရင်းကို အစားထိုးရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>ဆိုက်စာရင်း သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>ဆိုက်စာရင်း ရှင်းရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>ဆိုက်စာရင်း ရှင်းမလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>ဆိုက်အားလုံးကို စာရင်းမှ ဖယ်ရှားပါမည်။</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>အခမဲ့ လုပ်ဆောင်ချက်များ</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>%n ရက် အခမဲ့ စမ်းသုံးမှု စတင်ရန်</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>စာရင်းသွင်းရန် — %2 အတွက် %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>%n ရက် အခမဲ့ စမ်းသုံးရန်</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>အကြံပြုထားသည်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>အစီအစဉ် ပြောင်းရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>Premium လုပ်ဆောင်ချက်များ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>Corvane ၏ VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>သင့်လိုအပ်ချက်နှင့် ကိုက်ညီသော VPN ဝန်ဆောင်မှုကို ရွေးပါ။</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>အကြံပြုထားသည်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>မှန်ကန်သော အီးမေးလ်လိပ်စာ ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>အကောင့် ဖန်တီးရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>သင့်စာရင်းသွင်းမှုကို စီမံရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>သင့်စမ်းသုံး စာရင်းသွင်းမှုအတွက် အကောင့်တစ်ခု ဖန်တီးပြီး အရေးကြီးသော စာရင်းသွင်းမှု သတင်းများကို ဤအီးမေးလ်လိပ်စာသို့ ပို့ပါမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>အရန်ဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>အရန်ဖိုင်များ (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>ဖွဲ့စည်းပုံဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>မှတ်တမ်းဖိုင်များ (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>မှတ်တမ်းဖိုင် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>ကီး ထည့်ပါ၊ ဖွဲ့စည်းပုံဖိုင် ထည့်ပါ သို့မဟုတ် QR ကုဒ်ကို စကင်ဖတ်ပါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>ကီး ထည့်ရန်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>ကူးထည့်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>အခြား ချိတ်ဆက်နည်းများ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>Corvane ၏ VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>VPN သို့ ချိတ်ဆက်ရန် အလွယ်ဆုံးနည်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>အကြံပြုထားသည်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>ကိုယ်ပိုင် VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>သင့်ကိုယ်ပိုင် ဆာဗာတွင် Corvane VPN ကို ပြင်ဆင်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>အရန်ဖိုင်မှ ပြန်ယူရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>ချိတ်ဆက်မှု ဆက်တင်ဖိုင်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>QR ကုဒ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>ကျွန်ုပ်တွင် ဘာမျှ မရှိပါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Corvane ဝဘ်ဆိုက်</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>မှတ်တမ်းများ ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>ကလိုင်းယင့် မှတ်တမ်းများ ထုတ်ယူရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>အကူအညီ တက်ဂ်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP လိပ်စာ ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>အသုံးပြုသူအမည် ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>စကားဝှက်/ကိုယ်ပိုင်ကီး ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>သင့်ဆာဗာကို ပြင်ဆင်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>ဆာဗာ အထောက်အထားများ လိုအပ်မည်။ ဆာဗာ IP နှင့် စကားဝှက် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>ဆာဗာ IP လိပ်စာ [:ပို့တ်]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>SSH အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>စကားဝှက် သို့မဟုတ် SSH ကိုယ်ပိုင်ကီး</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>SSH ကီး လိုအပ်ချက်- PEM ပုံစံရှိ ED25519 နှင့် RSA ကီးများကို ပံ့ပိုးသည်။ BEGIN/END စာကြောင်းများ အပါအဝင် ကိုယ်ပိုင်ကီးကို ကူးထည့်ပါ။ သင့်ကီး အလုပ်မလုပ်ပါက ကိုက်ညီသော ကီးအသစ် ထုတ်ပါ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>ဆာဗာ မရှိဘူးလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - ရှုပ်ထွေးသော ဆက်တင်မလိုသည့် VPN ဆာဗာများ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>သင့် VPN ဆာဗာ လည်ပတ်နည်း</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>ချိတ်ဆက်မှု ဒေတာ ရယူရန်နေရာ၊ VPS ဝယ်ယူရန် အဆင့်ဆင့် လမ်းညွှန်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>သင်ထည့်သော ဒေတာအားလုံးကို လုံးဝ လျှို့ဝှက်ထားမည်ဖြစ်ပြီး Corvane သို့မဟုတ် မည်သည့် ပြင်ပအဖွဲ့ကိုမျှ မျှဝေ သို့မဟုတ် ထုတ်ဖော်မည် မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>ထည့်သွင်းမှု အမျိုးအစား ရွေးပါ</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>ကိုယ်တိုင်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>VPN ပရိုတိုကော ရွေးပါ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>ပြင်ဆင်မှု ကျော်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>များသောအားဖြင့် 5 မိနစ်ထက် မပိုပါ</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>ဤဆာဗာကို အက်ပ်ထဲသို့ ထည့်ပြီးသား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane က သင့်ဆာဗာသည် လက်ရှိ အခြားဆော့ဖ်ဝဲ ထည့်သွင်းနေကြောင်း တွေ့ရှိသည်။ ဆာဗာက အခြားဆော့ဖ်ဝဲ ထည့်သွင်းပြီးသည်အထိ Corvane ထည့်သွင်းမှုကို ခဏရပ်ထားမည်</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>ထည့်သွင်းနေသည်</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>ထည့်သွင်းမှု ပယ်ဖျက်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS လက်မှတ်အတွက် မှန်ကန်သော အီးမေးလ် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>%1 ကို ထည့်သွင်းနေသည်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>ပိုမိုအသေးစိတ်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>ကွန်ရက် ပရိုတိုကော</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>ဟို့စ်အမည်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>%1 အဖြစ် သိမ်းပါမည်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ACME အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>DNS A မှတ်တမ်း နှင့် အင်တာနက်မှ ဆက်သွယ်နိုင်သော လွတ်နေသည့် ပို့တ် 443 (HTTPS) နှင့် 80 (ACME) လိုအပ်သည်။ ပို့တ်တစ်ခုခု အသုံးပြုနေ သို့မဟုတ် ပိတ်ဆို့ခံထားရပါက ပရောက်စီ အလုပ်မလုပ်ပါ။ ပုံမှန် Telegram MTProxy လင့်ခ်များ အလုပ်မလုပ်ပါ။</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>ထည့်သွင်းရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN ပရိုတိုကော</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>သင့်အတွက် ဦးစားပေးအဖြစ်ဆုံးကို ရွေးပါ။ နောက်ပိုင်းတွင် အခြားပရိုတိုကောများနှင့် DNS ပရောက်စီ၊ SFTP ကဲ့သို့ အပိုဝန်ဆောင်မှုများကို ထည့်သွင်းနိုင်သည်။</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>ကင်မရာကို QR ကုဒ်သို့ ချိန်ပြီး စက္ကန့်အနည်းငယ် ကိုင်ထားပါ။ </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>စတင်ကြပါစို့</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>ချိတ်ဆက်မှု ကီး</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>vpn://... ဖြင့် စသော စာကြောင်း</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>ကီး</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>ကူးထည့်ရန်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>ချိတ်ဆက်မှုအသစ်</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>အကြောင်းအရာ ချုံ့ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>အကြောင်းအရာ ပြရန်</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>WireGuard ဖုံးကွယ်ခြင်းကို ဖွင့်ပါ။ သင့်ဝန်ဆောင်မှုပေးသူက WireGuard ကို ပိတ်ဆို့ထားပါက အသုံးဝင်နိုင်သည်။</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>ယုံကြည်ရသော ရင်းမြစ်များမှ ချိတ်ဆက်မှုကုဒ်များကိုသာ သုံးပါ။ အများသုံး ရင်းမြစ်များမှ ကုဒ်များကို သင့်ဒေတာ ကြားဖြတ်ယူရန် ဖန်တီးထားနိုင်သည်။</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>ချိတ်ဆက်ရန်</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>ဖန်တီးသည့်ရက်- %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>နောက်ဆုံး handshake- %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>လက်ခံရရှိသော ဒေတာ- %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>ပို့ပြီးသော ဒေတာ- %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>ခွင့်ပြုထားသော IP များ- %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>အမည်ပြောင်းရန်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>ရုပ်သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>ကလိုင်းယင့် အမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>ဤအကွက် ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>VadevodIVE အက်ပ်အတွက်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>OpenVPN မူရင်းပုံစံ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>OpenVPN ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>WireGuard မူရင်းပုံစံ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>WireGuard ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>CorvaneWG မူရင်းပုံစံ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>CorvaneWG ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>XRay မူရင်းပုံစံ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>XRay ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>အသုံးပြုသူ %1 ၏ ဖွဲ့စည်းပုံကို ရုပ်သိမ်းမလား?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>ထိုအသုံးပြုသူသည် သင့်ဆာဗာသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>%1 သို့ ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>%1 သို့ ချိတ်ဆက်မှု ဆက်တင်ဖိုင်</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>ဖွဲ့စည်းပုံ ရုပ်သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>VPN အသုံးပြုခွင့် မျှဝေရန်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>နောက်ထပ်</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>ချိတ်ဆက်မှု</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>အသုံးပြုသူများ</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>ဆာဗာကို စီမံခွင့်မပါဘဲ VPN အသုံးပြုခွင့် မျှဝေရန်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>ကလိုင်းယင့်အသစ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>ဆာဗာ</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>ပရိုတိုကော</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>ချိတ်ဆက်မှု ပုံစံ</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>မျှဝေရန်</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>ရှာရန်</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>ဆာဗာနှင့် VPN ကို အပြည့်အဝ အသုံးပြုခွင့် မျှဝေရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>သင့်ကိုယ်ပိုင် စက်များအတွက် သုံးပါ၊ သို့မဟုတ် ဆာဗာကို စီမံရန် ယုံကြည်ရသူများနှင့် မျှဝေပါ။</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE ဖွဲ့စည်းပုံ သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်များ (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>မျှဝေရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>ဖွဲ့စည်းပုံ စာကြောင်း ကူးယူရန်</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>ချိတ်ဆက်မှု ဆက်တင်များ ပြရန်</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane အက်ပ်တွင် QR ကုဒ်ကို ဖတ်ရန် ပင်မမီနူးရှိ + → “QR ကုဒ်” ကို နှိပ်ပါ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>ဤဖွဲ့စည်းပုံသည် QR ကုဒ်အတွက် ကြီးလွန်းသည်။ ဖိုင်ကို မျှဝေပါ သို့မဟုတ် ချိတ်ဆက်မှု ဆက်တင်များကို ကူးယူပါ။</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>%1 သို့ ဝင်ရောက်ခွင့်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>%1 ဝင်ရောက်ခွင့် ဆက်တင်ဖိုင်</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>ဆာဗာနှင့် VPN ကို အပြည့်အဝ အသုံးပြုခွင့်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>ဆာဗာ အပြည့်အဝ အသုံးပြုခွင့်ကို သင့်ကိုယ်ပိုင် အပိုစက်များအတွက်သာ သုံးရန် အကြံပြုပါသည်။
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>အပြည့်အဝ အသုံးပြုခွင့်ကို အခြားသူများနှင့် မျှဝေပါက ၎င်းတို့သည် ဆာဗာတွင် ပရိုတိုကောနှင့် ဝန်ဆောင်မှုများကို ဖယ်ရှား၊ ထည့်နိုင်ပြီး အသုံးပြုသူအားလုံးအတွက် VPN မှားယွင်းစွာ အလုပ်လုပ်စေနိုင်သည်။ </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>ဆာဗာ</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>မျှဝေရန်</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>သိမ်းထားသော ဆာဗာကီးကို မေ့ပစ်လိုပါသလား?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>မေ့ပစ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>14 ရက်ကြာပြီးနောက် မှတ်တမ်းတင်ခြင်း ပိတ်ပြီး မှတ်တမ်းဖိုင်များကို ဖျက်လိုက်ပါပြီ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>အရန်ဖိုင်မှ ဆက်တင်များ ပြန်ယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>မှတ်တမ်းတင်ခြင်း ဖွင့်ထားသည်။ 14 ရက်ကြာလျှင် အလိုအလျောက် ပိတ်ပြီး မှတ်တမ်းဖိုင်အားလုံးကို ဖျက်ပါမည်။</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>ပင်မ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>မျှဝေရန်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>ပြီးပါပြီ။ အပ်ဒိတ်ကို ထည့်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>အပ်ဒိတ်ကို ဒေါင်းလုဒ်လုပ်၍ မရပါ။ %1 မှ ကိုယ်တိုင် ဒေါင်းလုဒ်လုပ်ပါ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>ဗားရှင်းအသစ် ရနိုင်သည်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>ထုတ်ဝေမှု မှတ်စု မရှိသေးပါ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>အသစ်</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>တိုးတက်မှုများ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>ပြင်ဆင်ချက်များ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>အပ်ဒိတ် ဒေါင်းလုဒ်လုပ်နေသည်...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>အပ်ဒိတ် ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>ထပ်ကြိုးစားရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>အက်ပ် အပ်ဒိတ်လုပ်ရန်</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>ကိုယ်ပိုင်ကီး စကားဝှက်စာကြောင်း</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆက်တင်များ ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>ဆက်တင်များ သိမ်းမလား?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>ဤစက်အတွက် ဆက်တင်များသာ ပြောင်းပါမည်</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>အမှားကုဒ်- %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (ဗားရှင်း 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (ဗားရှင်း 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (ဗားရှင်း 1.5)</translation>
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
        <translation>REALITY သည် အင်တာနက် ဆင်ဆာဖြတ်တောက်မှု ပြင်းထန်သည့်နေရာများအတွက် အထူးရည်ရွယ်၍ XRay ဖန်တီးသူများ တီထွင်ထားသော ဆန်းသစ်သည့် ပရိုတိုကော ဖြစ်သည်။ REALITY သည် TLS handshake အတွင်း ဆင်ဆာစနစ်များကို ခွဲခြားသိရှိပြီး သံသယဖြစ်ဖွယ် ဒေတာကို www.wikipedia.org ကဲ့သို့ တရားဝင် ဝဘ်ဆိုက်များသို့ ချောမွေ့စွာ လွှဲပို့ကာ စစ်မှန်သော TLS လက်မှတ်များကို ပေးသည်။ ထို့ကြောင့် အထူးဖွဲ့စည်းပုံ မလိုဘဲ VPN ဒေတာသည် ပုံမှန် ဝဘ်ဒေတာနှင့် ခွဲခြား၍မရအောင် ရောနှောသွားသည်။
VMess၊ VLESS နှင့် XTLS-Vision ကဲ့သို့ ပရိုတိုကောအဟောင်းများနှင့် မတူဘဲ REALITY တွင် “မိတ်ဆွေ သို့မဟုတ် ရန်သူ” ခွဲခြားသည့် အဆင့်မြင့် ယန္တရား ပါဝင်ပြီး DPI နှင့် အခြား ဒေတာခွဲခြမ်းစိတ်ဖြာမှု နည်းလမ်းများမှ ထိရောက်စွာ ကာကွယ်ပေးသည်။

လုပ်ဆောင်ချက်များ-
* တက်ကြွ စုံစမ်းစစ်ဆေးမှု နှင့် DPI ရှာဖွေမှုကို ခံနိုင်ရည်ရှိ
* ဒေတာ ဖုံးကွယ်ရန် အထူးဖွဲ့စည်းပုံ မလို
* ဆင်ဆာ ပြင်းထန်သော ဒေသများတွင် အလွန်ထိရောက်
* စက်များတွင် ဘက်ထရီ အနည်းငယ်သာ သုံး
* TCP ပရိုတိုကောဖြင့် အလုပ်လုပ်</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>အလိုအလျောက်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG ပရိုတိုကောကို ထည့်သွင်းပါမည်။ ၎င်းသည် ချိတ်ဆက်မှု မြန်နှုန်းမြင့်ပြီး အခက်ခဲဆုံး ကွန်ရက်အခြေအနေများတွင်ပင် တည်ငြိမ်စွာ အလုပ်လုပ်သည်။</translation>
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
        <translation>Tor ကွန်ရက်ရှိ ဝဘ်ဆိုက်</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>SFTP ဖိုင်မျှဝေ ဝန်ဆောင်မှု</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>SOCKS5 ပရောက်စီ ဆာဗာ</translation>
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
        <translation>CorvaneWG သည် WireGuard ကို အခြေခံထားသော Corvane ၏ အထူးပရိုတိုကော ဖြစ်သည်။ ၎င်းသည် ချိတ်ဆက်မှု မြန်နှုန်းမြင့်ပြီး အခက်ခဲဆုံး ကွန်ရက်အခြေအနေများတွင်ပင် တည်ငြိမ်စွာ အလုပ်လုပ်သည်။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - စွမ်းဆောင်ရည်မြင့်၊ မြန်နှုန်းမြင့်ပြီး စွမ်းအင်သုံးစွဲမှုနည်းသော လူကြိုက်များ VPN ပရိုတိုကော။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN သည် ပြောင်းလွယ်ပြင်လွယ် ဖွဲ့စည်းနိုင်သော လူကြိုက်အများဆုံး VPN ပရိုတိုကော ဖြစ်သည်။ ကီးဖလှယ်ရန် SSL/TLS ပါသော ကိုယ်ပိုင် လုံခြုံရေး ပရိုတိုကောကို သုံးသည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>ဤပရိုတိုကောကို မပံ့ပိုးတော့ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - ခေတ်မီ တည်ငြိမ်သော ပရိုတိုကော၊ အခြားများထက် အနည်းငယ် ပိုမြန်ပြီး လိုင်း ပြတ်ပြီးနောက် အလိုအလျောက် ပြန်ချိတ်ဆက်ပေးသည်။ Android နှင့် iOS ဗားရှင်းအသစ်များတွင် မူလကတည်းက ပံ့ပိုးသည်။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>REALITY ပါသော XRay သည် VPN ဒေတာကို ဝဘ်ဒေတာအဖြစ် ဖုံးကွယ်ပြီး တက်ကြွ စုံစမ်းစစ်ဆေးမှု မှ ကာကွယ်သည်။ ရှာဖွေတွေ့ရှိရန် အလွန်ခက်ပြီး မြန်နှုန်းမြင့်သည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>Tor ကွန်ရက်ပေါ်တွင် WordPress ဆိုက်ကို နှစ်ချက်နှိပ်ရုံဖြင့် တည်ဆောက်ပါ။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>လက်ရှိ DNS ဆာဗာကို သင့်ကိုယ်ပိုင်ဖြင့် အစားထိုးပါ။ ၎င်းက သင့်ကိုယ်ရေးလုံခြုံမှုကို မြှင့်တင်ပေးမည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>ဖိုင်များကို လုံခြုံစွာ သိမ်းဆည်း၊ လွှဲပြောင်းရန် သင့်ဆာဗာတွင် ဖိုင်သိုလှောင်ရာ ဖန်တီးပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Telegram MTProto ပရောက်စီ ဆာဗာ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Telegram MTProto ပရောက်စီ (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Telegram WEB ပရောက်စီ (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN သည် လူကြိုက်အများဆုံးနှင့် ယုံကြည်စိတ်ချရဆုံး VPN ပရိုတိုကောများထဲမှ တစ်ခု ဖြစ်သည်။ SSL/TLS ကုဒ်ဝှက်ခြင်းကို သုံးပြီး စက်နှင့် လည်ပတ်မှုစနစ် အမျိုးမျိုးကို ပံ့ပိုးကာ ပွင့်လင်းအရင်းအမြစ် ဖြစ်သဖြင့် အသိုင်းအဝိုင်းက အဆက်မပြတ် တိုးတက်အောင် ပြုလုပ်နေသည်။ မြန်နှုန်းနှင့် လုံခြုံရေးကြား ဟန်ချက်ညီသော်လည်း DPI စနစ်များက လွယ်ကူစွာ ခွဲခြားသိနိုင်သဖြင့် ပိတ်ဆို့ခံရနိုင်သည်။

လုပ်ဆောင်ချက်များ-
* VadevodIVE ပလက်ဖောင်းအားလုံးတွင် ရနိုင်
* မိုဘိုင်းစက်များတွင် ပုံမှန် ဘက်ထရီသုံးစွဲမှု
* စက်နှင့် OS အမျိုးမျိုးအတွက် ပြောင်းလွယ်ပြင်လွယ် စိတ်ကြိုက်ပြင်နိုင်
* TCP နှင့် UDP ပရိုတိုကော နှစ်မျိုးလုံးဖြင့် အလုပ်လုပ်</translation>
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
        <translation>WireGuard သည် စက်အားလုံးတွင် တည်ငြိမ်သော ချိတ်ဆက်မှုနှင့် ထူးချွန်သော စွမ်းဆောင်ရည်ကို ပေးသည့် ခေတ်မီ ရိုးရှင်းသော VPN ပရိုတိုကော ဖြစ်သည်။ ပုံသေ ကုဒ်ဝှက် ဆက်တင်များကို သုံးသဖြင့် OpenVPN ထက် နှောင့်နှေးမှု နည်းပြီး ဒေတာ လွှဲပြောင်းမှု ပိုမြန်သည်။ သို့သော် WireGuard ၏ ထူးခြားသော ပက်ကက် လက္ခဏာများကြောင့် DPI စနစ်များက လွယ်ကူစွာ ခွဲခြားသိနိုင်ပြီး ပိတ်ဆို့ခံရနိုင်သည်။

လုပ်ဆောင်ချက်များ-
* VadevodIVE ပလက်ဖောင်းအားလုံးတွင် ရနိုင်
* မိုဘိုင်းစက်များတွင် စွမ်းအင် သုံးစွဲမှုနည်း
* ဖွဲ့စည်းပုံ အနည်းငယ်သာ လိုအပ်
* DPI စနစ်များက လွယ်ကူစွာ ရှာတွေ့နိုင် (ပိတ်ဆို့ခံရနိုင်)
* UDP ပရိုတိုကောဖြင့် အလုပ်လုပ်</translation>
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
        <translation>CorvaneWG သည် WireGuard ကို အခြေခံထားသော ခေတ်မီ VPN ပရိုတိုကော ဖြစ်ပြီး ရိုးရှင်းသော ဗိသုကာနှင့် စက်အားလုံးတွင် စွမ်းဆောင်ရည်မြင့်မှုကို ပေါင်းစပ်ထားသည်။ အဆင့်မြင့် ဖုံးကွယ်ခြင်း နည်းလမ်းများဖြင့် WireGuard ၏ အဓိက အားနည်းချက် (DPI စနစ်များက လွယ်ကူစွာ ရှာတွေ့နိုင်ခြင်း) ကို ဖြေရှင်းထားပြီး VPN ဒေတာကို ပုံမှန် အင်တာနက်ဒေတာနှင့် ခွဲခြား၍မရအောင် ပြုလုပ်သည်။

မြန်ဆန်ပြီး မသိမသာ VPN ချိတ်ဆက်မှု လိုချင်သူများအတွက် CorvaneWG သည် အကောင်းဆုံး ရွေးချယ်မှု ဖြစ်သည်။

လုပ်ဆောင်ချက်များ-
* VadevodIVE ပလက်ဖောင်းအားလုံးတွင် ရနိုင်
* မိုဘိုင်းစက်များတွင် ဘက်ထရီ သုံးစွဲမှုနည်း
* ဆက်တင် အနည်းငယ်သာ လိုအပ်
* ဒေတာ ခွဲခြမ်းစိတ်ဖြာမှု စနစ်များ (DPI) က ရှာမတွေ့နိုင်
* UDP ပရိုတိုကောဖြင့် အလုပ်လုပ်</translation>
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
        <translation>IPSec ကုဒ်ဝှက်ခြင်းနှင့် ပေါင်းထားသော IKEv2 သည် ခေတ်မီပြီး ယုံကြည်စိတ်ချရသော VPN ပရိုတိုကော ဖြစ်သည်။ ကွန်ရက် သို့မဟုတ် စက် ပြောင်းသောအခါ လျင်မြန်စွာ ပြန်ချိတ်ဆက်သဖြင့် အပြောင်းအလဲများသော ကွန်ရက်ပတ်ဝန်းကျင်များအတွက် အကောင်းဆုံး ဖြစ်သည်။ လုံခြုံရေးနှင့် မြန်နှုန်း ကောင်းသော်လည်း DPI စနစ်များက လွယ်ကူစွာ ခွဲခြားသိနိုင်ပြီး ပိတ်ဆို့ခံရနိုင်သည်။

လုပ်ဆောင်ချက်များ-
* VadevodIVE တွင် Windows ၌သာ ရနိုင်
* မိုဘိုင်းစက်များတွင် ဘက်ထရီ သုံးစွဲမှုနည်း
* ဖွဲ့စည်းပုံ အနည်းငယ်သာ လိုအပ်
* DPI ခွဲခြမ်းစိတ်ဖြာမှု စနစ်များက ရှာတွေ့နိုင် (လွယ်ကူစွာ ပိတ်ဆို့ခံရ)
* UDP ပရိုတိုကောဖြင့် အလုပ်လုပ် (ပို့တ် 500 နှင့် 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS ဝန်ဆောင်မှု</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>ထည့်သွင်းပြီးနောက် Corvane သည် သင့်ဆာဗာတွင်

 ဖိုင်သိုလှောင်ရာ တစ်ခု ဖန်တီးပါမည်။ ၎င်းကို
 FileZilla သို့မဟုတ် အခြား SFTP ကလိုင်းယင့်များဖြင့် ဝင်ရောက်နိုင်ပြီး သင့်စက်ပေါ်တွင် ဒစ်ခ် အဖြစ် တပ်ဆင်၍
 စက်မှ တိုက်ရိုက်လည်း သုံးနိုင်သည်။

ပိုမိုအသေးစိတ် အချက်အလက်ကို
 အကူအညီ ကဏ္ဍရှိ “SFTP ဖိုင်သိုလှောင်ရာ ဖန်တီးခြင်း” တွင် ရှာနိုင်သည်။ </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Telegram MTProto ပရောက်စီ ဆာဗာ။ Telegram ကလိုင်းယင့်များကို MTProto ပရိုတိုကောဖြင့် သင့်ဆာဗာမှတစ်ဆင့် ချိတ်ဆက်နိုင်စေသည်။ DPI အခြေပြု ပိတ်ဆို့မှုကို ကျော်ရန် FakeTLS မုဒ်ကို ပံ့ပိုးသည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Telemt (Rust) ဖြင့် လည်ပတ်သော Telegram MTProto ပရောက်စီ။ ရွေးချယ်နိုင်သော ဒေတာဖုံးကွယ်ခြင်းနှင့်အတူ secure နှင့် TLS fronting မုဒ်များကို ပံ့ပိုးသည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Telegram WEB ပရောက်စီ။ ကလိုင်းယင့်များသည် ဟို့စ်အမည်တစ်ခုသို့ HTTPS ဖြင့် ချိတ်ဆက်ပြီး ဆာဗာက ဒေတာကို တရားဝင် MTProxy သို့ လွှဲပို့သည်။ ဒိုမိန်း၊ ပို့တ် 80 နှင့် 443၊ WEB သုံးနိုင်သော Telegram အက်ပ် လိုအပ်သည်။</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>အမှား မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>အမည်မသိ အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>လုပ်ဆောင်ချက်ကို အကောင်အထည် မဖော်ရသေးပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>နောက်ခံ ဝန်ဆောင်မှု အလုပ်မလုပ်နေပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>ရွေးထားသော ပရိုတိုကောကို လက်ရှိ ပလက်ဖောင်းတွင် မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>ဆက်တင်ကို သိမ်းဆည်း၍ မရပါ။ ယခင်အတိုင်း ဆက်ရှိနေပါသည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>ဆာဗာ စစ်ဆေးမှု မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>ဆာဗာ ပို့တ်ကို အသုံးပြုနေပြီ။ အခြားဆော့ဖ်ဝဲ ရှိမရှိ စစ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>ဆာဗာ အမှား- Docker ကွန်တိန်နာ မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>ဆာဗာ အမှား- Docker မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>အသုံးပြုသူက ထည့်သွင်းမှုကို ပယ်ဖျက်လိုက်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>အသုံးပြုသူသည် sudo အုပ်စုဝင် မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>ဆာဗာ အမှား- ပက်ကေ့ဂျ် စီမံကိရိယာ အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>ဆာဗာတွင် sudo ပက်ကေ့ဂျ် ကို ကြိုတင် ထည့်သွင်းမထားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>ဆာဗာ အသုံးပြုသူ၏ ပင်မ ဖိုဒါ ကို ဝင်ရောက်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers တွင် ဤလုပ်ဆောင်ချက်ကို ခွင့်မပြုပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>အသုံးပြုသူ၏ စကားဝှက် လိုအပ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Docker အမှား- runc သည် cgroups v2 ပေါ်တွင် အလုပ်မလုပ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>ဆာဗာ အမှား- cgroup mountpoint မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Docker အမှား- ဒေါင်းလုဒ်ဆွဲနှုန်း ကန့်သတ်ချက် ပြည့်သွားပြီ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>ဆာဗာ အမှား- Linux ကာနယ် ဟောင်းလွန်းသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>ဆာဗာ အမှား- XRay ဆာဗာ ဖွဲ့စည်းပုံ မမှန်ကန် သို့မဟုတ် ဖတ်၍မရပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>ဆာဗာ အမှား- XRay ဆာဗာတွင် VLESS ကလိုင်းယင့် မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>ဆာဗာ အမှား- ဆာဗာမှ XRay Reality ကီးများကို ဖတ်၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>ဆာဗာ အမှား- ဤဆာဗာတွင် ထည့်သွင်းနိုင်သော မူလ ကွန်တိန်နာ လည်ပတ်စနစ် ကို မပံ့ပိုးပါ။
 ဆာဗာတွင် Docker Engine ကို ကိုယ်တိုင် ထည့်သွင်းပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>ကွန်တိန်နာ လည်ပတ်စနစ် အမှား- ကွန်တိန်နာ လည်ပတ်စနစ် ဝန်ဆောင်မှု အလုပ်မလုပ်နေပါ။
 ဆာဗာရှိ ကွန်တိန်နာ လည်ပတ်စနစ် ဝန်ဆောင်မှုကို စစ်ပါ သို့မဟုတ် တစ်မိနစ်ခန့် စောင့်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာတွင် သိမ်းထားသော XRay ကီးများကို ထိန်းသိမ်း၍ မရပါ။ ဆက်တင်များ မပြောင်းသဖြင့် ရှိပြီးသား ဖွဲ့စည်းပုံများ ဆက်အလုပ်လုပ်သည်။ ဆာဗာသို့ ဆက်သွယ်နိုင်ကြောင်း စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>ဆာဗာ အမှား- XRay ဆာဗာတွင် TLS လက်မှတ် ဖန်တီး၍ မရပါ။ ယခင်ဆက်တင်များကို မပြောင်းဘဲ ထားသည်။ ထပ်ကြိုးစားပါ သို့မဟုတ် Reality ကို သုံးပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>ဆာဗာ အမှား- XRay က ဖွဲ့စည်းပုံအသစ်ကို ငြင်းပယ်သည်။ ဘာမျှ မပြောင်းပါ၊ ဆာဗာသည် ယခင်ဆက်တင်များဖြင့် ဆက်အလုပ်လုပ်နေသည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>ဆာဗာ အမှား- XRay သည် ဖွဲ့စည်းပုံအသစ်ဖြင့် မစတင်ပါ။ ယခင်ဆက်တင်များကို ပြန်ယူပြီး ဆာဗာ ပြန်အလုပ်လုပ်နေပါပြီ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>ဆာဗာ အမှား- XRay သည် ချိတ်ဆက်မှုများကို လက်မခံဘဲ ယခင်ဖွဲ့စည်းပုံကိုလည်း ပြန်ယူ၍ မရပါ။ ဆာဗာကို ဂရုစိုက်ရန် လိုသည်- SSH ဖြင့် စစ်ပါ သို့မဟုတ် ပရိုတိုကောကို ပြန်ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ယခင် ဒေတာ သိုလှောင်ရာ ကို ဖယ်ရှား၍ မရပါ။ ၎င်းအပေါ်တွင် ထည့်သွင်းပါက ကီးအဟောင်းများကို ပြန်သုံးမည်ဖြစ်၍ ရုပ်သိမ်းမည်ဟု မျှော်လင့်ထားသော ဖွဲ့စည်းပုံများ ဆက်အလုပ်လုပ်နေမည်။ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>ဆာဗာ အမှား- XRay သည် ဆာဗာပေါ်တွင် ၎င်း၏ ကီးများကို ထုတ်၍ မရပါ။ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>XRay ကွန်တိန်နာအဟောင်း မစတင်နိုင်သဖြင့် ၎င်း၏ ကီးများကို ထိန်းသိမ်း၍ မရပါ။ ဤဆက်တင်များကို အသုံးချပါက ကီးအသစ်များဖြင့် ပြန်ဖန်တီးမည်ဖြစ်ပြီး ရှိပြီးသား ဖွဲ့စည်းပုံအားလုံး အလုပ်မလုပ်တော့ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- ပို့တ်သည် 1 မှ 65535 ကြား ဂဏန်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- VPN လိပ်စာ ကွန်ရက်ခွဲ သည် IPv4 လိပ်စာ ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- ဟို့စ် သို့မဟုတ် ဒိုမိန်းအမည်တွင် စာလုံး၊ ဂဏန်း၊ တုံးတို (-) နှင့် အစက် (.) သာ ပါရပါမည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- အများသုံး ဟို့စ်သည် အခြားစက်များ ရောက်ရှိနိုင်သော ဟို့စ်အမည် သို့မဟုတ် IP လိပ်စာ ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- အမှိုက်ပက်ကက် သို့မဟုတ် magic ခေါင်းစီး ပါရာမီတာသည် ဂဏန်း သို့မဟုတ် 100-200 ကဲ့သို့ အပိုင်းအခြား ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>ဆက်တင်များ မပို့ခဲ့ပါ- အီးမေးလ်လိပ်စာ မမှန်ကန်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>ဆာဗာ အမှား- လည်ပတ်နေသော VPN ဝန်ဆောင်မှုက ပြောင်းလဲမှုကို လက်မခံပါ။ ဘာမျှ ထုတ်ပေးမထားပါ၊ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ကွန်တိန်နာအချို့ကို ဖယ်ရှား၍ မရပါ။ အက်ပ်ရှိ စာရင်းကို မပြောင်းလဲထားပါ၊ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ကွန်တိန်နာကို ဖယ်ရှား၍ မရပါ။ အက်ပ်ရှိ စာရင်းကို မပြောင်းလဲထားပါ၊ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာက ပြန်စတင်ရန် အမိန့်ကို လက်မခံပါ။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>ဆာဗာ အမှား- ဝန်ဆောင်မှုကို စတင်၍ သို့မဟုတ် ရပ်တန့်၍ မရပါ။ အက်ပ်ရှိ ၎င်း၏ အခြေအနေကို မပြောင်းလဲထားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ကွန်တိန်နာသည် ဆက်လက် လည်ပတ်မနေပါ (ရပ်သွားသည် သို့မဟုတ် အကြိမ်ကြိမ် ပြန်စတင်နေသည်)။ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာသို့ ပို့လိုက်သော ဖိုင်တစ်ခု အပြည့်အစုံ မရောက်ပါ (ဆာဗာ၏ ဒစ်ခ် ပြည့်နေသလား သို့မဟုတ် ဖတ်ရန်သာ ဖြစ်နေသလား?)။ ဘာကိုမျှ ပြန်လည်တင်ခြင်း မပြုလုပ်ထားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ပြောင်းလဲပြီးနောက် VPN ဝန်ဆောင်မှုကို ပြန်စတင်၍ မရပါ။ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာပေါ်တွင် ကလိုင်းယင့် လက်မှတ်ကို ဖန်တီး၍ မရပါ။ ဘာမျှ ထုတ်ပေးမထားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>ဆာဗာ အမှား- Docker ၏ ကွန်တိန်နာ လည်ပတ်စနစ် က ကွန်တိန်နာကို စတင်ရန် ငြင်းပယ်ခဲ့သည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာ၏ ဒစ်ခ်တွင် နေရာလွတ် မကျန်တော့ပါ။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>ဆာဗာ အမှား- ဆာဗာ၏ လက်မှတ် သို့မဟုတ် ရုပ်သိမ်းထားသော လက်မှတ်စာရင်းကို သက်တမ်းတိုး၍ မရပါ။ သက်တမ်းကုန်သည်နှင့် ကလိုင်းယင့်များကို ငြင်းပယ်ပါမည်၊ ဆာဗာကို စစ်ပြီး ထပ်ကြိုးစားပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>ဆာဗာ အမှား- ဝန်ဆောင်မှုသည် ၎င်း၏ ကွန်တိန်နာတွင် မစတင်ပါ။ အသုံးချနေသော ဆက်တင်များကို မသိမ်းထားပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>ဆာဗာ အမှား- ထည့်သွင်းမှု အဆင့် “အတွင်းပိုင်း ကွန်ရက်” မအောင်မြင်ပါ- ကွန်တိန်နာသည် ဆာဗာပေါ်ရှိ ပရိုဂရမ်၏ ကွန်ရက်သို့ မဝင်ရောက်နိုင်ပါ။ မပြီးဆုံးသော ကွန်တိန်နာကို ဖယ်ရှားပြီးပါပြီ၊ ဆာဗာပေါ်ရှိ Docker ကို စစ်ဆေးပြီး ထပ်မံ ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>ဆာဗာ အမှား- ထည့်သွင်းမှု အဆင့် “တန်နယ် စက်ပစ္စည်း” မအောင်မြင်ပါ- ကွန်တိန်နာ၏ တန်နယ် စက်ပစ္စည်းကို မဖန်တီးနိုင်ပါ။ မပြီးဆုံးသော ကွန်တိန်နာကို ဖယ်ရှားပြီးပါပြီ၊ ထပ်မံ ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>ဆာဗာ အမှား- ထည့်သွင်းမှု အဆင့် “လက်မှတ် ထုတ်ပေးသူ” မအောင်မြင်ပါ- ဆာဗာ၏ လက်မှတ် ထုတ်ပေးသူနှင့် ကီးများကို မဖန်တီးနိုင်ပါ။ မပြီးဆုံးသော ကွန်တိန်နာကို ဖယ်ရှားပြီးပါပြီ၊ ထပ်မံ ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>ဆာဗာ အမှား- ထည့်သွင်းမှု အဆင့် “ဖွဲ့စည်းပုံ” မအောင်မြင်ပါ- ဝန်ဆောင်မှု၏ ဖိုင်များကို ကွန်တိန်နာတွင် မရေးထားပါ။ မပြီးဆုံးသော ကွန်တိန်နာကို ဖယ်ရှားပြီးပါပြီ၊ ထပ်မံ ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>ဆာဗာ သတိပေးချက်- ဆာဗာ၏ လက်မှတ် ထုတ်ပေးသူ သက်တမ်းကုန်ခါနီးပြီး သက်တမ်းမတိုးနိုင်ပါ။ ထိုရက်မတိုင်မီ ဆာဗာပေါ်တွင် ပရိုတိုကောကို ပြန်လည် ထည့်သွင်းပါ၊ ထို့နောက် ကလိုင်းယင့်များကို ငြင်းပယ်ပါမည်။</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>SSH တောင်းဆိုမှုကို ငြင်းပယ်ခံရသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>SSH တောင်းဆိုမှု ကြားဖြတ်ရပ်တန့်သွားသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>SSH အတွင်းပိုင်း အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>ကိုယ်ပိုင်ကီး သို့မဟုတ် စကားဝှက်စာကြောင်း မမှန်ကန်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>ရွေးထားသော ကိုယ်ပိုင်ကီး ပုံစံကို မပံ့ပိုးပါ၊ openssh ED25519 သို့မဟုတ် PEM ကီး အမျိုးအစားများကို သုံးပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>ဆာဗာသို့ ချိတ်ဆက်ရာတွင် အချိန်ကုန်သွားသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>ချိတ်ဆက်မှု ငြင်းပယ်ခံရသည်- ဆာဗာ၏ SSH ပို့တ်တွင် မည်သည့်အရာမျှ မတုံ့ပြန်ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>ဟို့စ်သို့ မရောက်နိုင်ပါ- ဆာဗာသို့ ကွန်ရက်လမ်းကြောင်း မရှိပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>ဟို့စ်အမည် မတွေ့ပါ- ဆာဗာ၏ လိပ်စာကို စစ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>နောက်ဆုံး ချိတ်ဆက်ပြီးနောက် ဆာဗာ၏ အမှတ်အသား ပြောင်းလဲသွားသည်။ ဆာဗာကို ပြန်မတည်ဆောက်ခဲ့လျှင် တစ်စုံတစ်ယောက်က ချိတ်ဆက်မှုကို ကြားဖြတ်ယူနေနိုင်သည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>SCP အမှား- ယေဘုယျ ချို့ယွင်းမှု</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>OpenVPN ဖွဲ့စည်းပုံ မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>OpenVPN စီမံခန့်ခွဲမှု ဆာဗာ အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>OpenVPN ပရိုဂရမ်ဖိုင် မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Corvane အကူ ဝန်ဆောင်မှု အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>တန်နယ် နောက်ခံပရိုဂရမ် က မတုံ့ပြန်ပါ- ထည့်သွင်းထားပြီး လည်ပတ်နေကြောင်း စစ်ဆေးပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>ချိတ်ဆက်မှု အချိန်မီ မဖြစ်ပါ- VPN ဆာဗာက မတုံ့ပြန်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>နောက်ခံဝန်ဆောင်မှု ရပ်သွားသဖြင့် ချိတ်ဆက်မှု ပြီးဆုံးသွားသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>ဆာဗာအမည်ကို ရှာမတွေ့ပါ- ကွန်ရက်ချိတ်ဆက်မှုနှင့် ဆာဗာလိပ်စာကို စစ်ဆေးပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>တန်နယ် နောက်ခံပရိုဂရမ် က တန်နယ်ကို မတည်ဆောက်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>နောက်ခံဝန်ဆောင်မှုက VPN ပရိုဂရမ်ကို မစတင်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch ဖွင့်ထားသော်လည်း တန်နယ်၏ လိပ်စာများကို မသိနိုင်ပါ- ကာကွယ်မှုမရှိဘဲ ထားမည့်အစား ချိတ်ဆက်မှုကို ရပ်လိုက်ပါပြီ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch ဖွင့်ထားသော်လည်း နောက်ခံ ဝန်ဆောင်မှုက ၎င်းကို အသက်မသွင်းနိုင်ပါ- ကာကွယ်မှုမရှိဘဲ ထားမည့်အစား ချိတ်ဆက်မှုကို ရပ်လိုက်ပါပြီ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>နောက်ခံဝန်ဆောင်မှုက အချိန်မီ မတုံ့ပြန်သဖြင့် ချိတ်ဆက်မှု ပြီးဆုံးသွားသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>တန်နယ်၏ လုပ်ငန်းစဉ်က အချိန်မီ မတုံ့ပြန်သဖြင့် ချိတ်ဆက်မှု ပြီးဆုံးသွားသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN ရပ်သွားသဖြင့် ချိတ်ဆက်မှု ပြီးဆုံးသွားသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>တန်နယ် နောက်ခံပရိုဂရမ် က ချိတ်ဆက်မှု မတည်ဆောက်မီ ရပ်ဆိုင်းလိုက်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>ချိတ်ဆက်၍မရပါ- အခြား VPN ချိတ်ဆက်မှု အသုံးပြုနေသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN သည် အမှားကြီးဖြင့် ရပ်သွားသည်- ၎င်း၏ စာကို မှတ်တမ်းတွင် ကြည့်ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>OpenVPN TAP ကွန်ရက် အဒက်ပ်တာ ကို ပြင်ဆင်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>VPN လိပ်စာအစု အမှား- ရနိုင်သော လိပ်စာ မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Xray အင်ဂျင် မစတင်ပါ သို့မဟုတ် မမျှော်လင့်ဘဲ ရပ်သွားသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>ဥမင်လိုဏ်ခေါင်း စက်၏ အကူ (tun2socks) မမျှော်လင့်ဘဲ ရပ်သွားသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>ဖွဲ့စည်းပုံတွင် ဆာဗာသို့ ချိတ်ဆက်ရန် ကွန်တိန်နာနှင့် အထောက်အထား တစ်ခုမျှ မပါပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>ဖွဲ့စည်းပုံဖိုင်ကို ဖွင့်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>VPN ပရိုတိုကော ထည့်သွင်းမထားပါ။
 VPN ကွန်တိန်နာကို အရင် ထည့်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>အရန်ဖိုင်များကို ဤနေရာတွင် တင်သွင်း၍မရပါ။ “အရန်ဖိုင်မှ ပြန်ယူရန်” ကို သုံးပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>အရန်ဖိုင် ပျက်စီးနေသည် သို့မဟုတ် ပုံစံ မမှန်ကန်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>ဤ Corvane စာရင်းသွင်းမှု ပုံစံအဟောင်းကို မပံ့ပိုးတော့ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>ဤပရိုတိုကောကို မပံ့ပိုးတော့ပါ။ အခြားပရိုတိုကော ရွေးပါ သို့မဟုတ် ဆာဗာ ဆက်တင်များတွင် ဤကွန်တိန်နာကို ဖယ်ရှားပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>ဤဖွဲ့စည်းပုံကို အက်ပ်ဗားရှင်းအသစ်တွင် ဖန်တီးထားသဖြင့် အပြည့်အဝ မပံ့ပိုးပါ။ အက်ပ်ကို အပ်ဒိတ်လုပ်ပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>ဖွဲ့စည်းပုံသည် 1 MiB ထက် ကြီးသဖြင့် မတင်သွင်းခဲ့ပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>အရန်ကူးယူမှုသည် ပြန်ယူရန် ကြီးလွန်းသည်- ဆာဗာ အများဆုံး 10,000 ခုနှင့် အများဆုံး 64 MiB သာ ပါနိုင်သည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>အရန်ဖိုင်ရှိ အချို့ဖွဲ့စည်းပုံများသည် အက်ပ်ဗားရှင်းအသစ် လိုအပ်သဖြင့် ပြန်မယူနိုင်ခဲ့ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>ဤ OpenVPN ပရိုဖိုင်ကို သုံး၍ မရပါ- ဤအက်ပ်က မလုပ်ဆောင်သော စာကြောင်းတစ်ကြောင်း ပါဝင်နေသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>ဤ OpenVPN ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင်တစ်ခုကို သုံး၍ မရပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>ဤ OpenVPN ပရိုဖိုင်သည် ဤကွန်ပျူတာပေါ်ရှိ ဖိုင်တစ်ခုကို ဖော်ပြထားပြီး ယင်းဖိုင်ကို ချိတ်ဆက်သည့်အခါ မဖတ်တော့ပါ။ ပရိုဖိုင်ကို ပြန်တင်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>ဖွဲ့စည်းပုံတွင် ဤပရိုဂရမ် မပံ့ပိုးသော ဆက်တင်တစ်ခု လိုအပ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>လင့်ခ်သည် vless:// ကဲ့သို့ စာလုံးသေး အစပိုင်း ဖြင့် စရမည်၊ ၎င်းရှေ့တွင် ဘာမျှ မရှိရ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>ဆာဗာ၏ လိပ်စာသည် IP လိပ်စာ လည်းမဟုတ်၊ ဟို့စ်အမည် လည်းမဟုတ်ပါ- ဆာဗာကို ထပ်မံ တင်သွင်းပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>ဤဖိုင်သည် XRay ဆက်တင်ဖိုင် ဖြစ်ပြီး ချိတ်ဆက်မှု ဖွဲ့စည်းပုံ မဟုတ်ပါ။ XRay ဖွဲ့စည်းပုံများ စာမျက်နှာတွင် “ဆက်တင်များ တင်သွင်းရန်” ဖြင့် တင်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>VPN ချိတ်ဆက်မှု အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>API မှ ဖွဲ့စည်းပုံ ရယူရာတွင် အမှား</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>ဤဖွဲ့စည်းပုံကို အက်ပ်ထဲ ထည့်ပြီးသား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>ဆာဗာ၏ တုံ့ပြန်မှုတွင် ဗလာ ဖွဲ့စည်းပုံ ရရှိသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>API တောင်းဆိုမှုတွင် ဆာဗာ တုံ့ပြန်ချိန် ကုန်သွားသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>SSL အမှား ဖြစ်ပေါ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>CGW အများသုံးကီး မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>တုံ့ပြန်မှု ဒေတာ ကို ကုဒ်ဖြေ၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>ရနိုင်သော ဝန်ဆောင်မှုစာရင်း မရှိပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>စာရင်းသွင်းမှုတစ်ခုလျှင် ခွင့်ပြုထားသော ဖွဲ့စည်းပုံ အရေအတွက် ကျော်လွန်သွားပြီ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>ဤလုပ်ဆောင်ချက်ကို သုံးရန် အက်ပ်ကို အပ်ဒိတ်လုပ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>သင့် Corvane Premium စာရင်းသွင်းမှု သက်တမ်းကုန်သွားပြီ။
 သက်တမ်းတိုးနည်းအတွက် သင့်အီးမေးလ်ကို စစ်ပါ။
 အီးမေးလ် မရရှိပါက ကျွန်ုပ်တို့၏ အကူအညီအဖွဲ့ကို ဆက်သွယ်ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>ဝယ်ယူမှုကို ဆောင်ရွက်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>အသုံးပြုနေသော စာရင်းသွင်းမှု မတွေ့ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>ဝယ်ထားသော စာရင်းသွင်းမှု မတွေ့ပါ။ စာရင်းသွင်းမှုကို အရင် ဝယ်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>ဤအီးမေးလ်လိပ်စာဖြင့် စမ်းသုံးမှုကို အသက်သွင်းပြီးသား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>CAPTCHA အတည်ပြုရန် လိုအပ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA မှားနေသည်။ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA အသစ် ပြောင်းပြီးပါပြီ။ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>တောင်းဆိုမှု များလွန်းသည်။ နောက်မှ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>ပြန်ယူရန် ဝယ်ယူမှု မရှိပါ။ အသုံးပြုနေသော စာရင်းသွင်းမှု ရှိပါက ဝယ်ယူစဉ်က အကောင့်ဖြင့်ပင် အကောင့်ဝင်ထားကြောင်း သေချာပါစေ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>သင့်ငွေပေးချေမှုသည် အတည်ပြုချက် စောင့်ဆိုင်းနေသည်။ ငွေပေးချေမှုကို ပြီးအောင်လုပ်ပြီးနောက် စာရင်းသွင်းမှုကို ပြန်ယူပါ။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>ဤတည်ဆောက်မှုကို အဝေးမှ ဝန်ဆောင်မှုနှင့် ချိတ်ဆက်မထားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>QFile အမှား- ဖိုင်ကို ဖွင့်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>QFile အမှား- ဖိုင်မှ ဖတ်ရာတွင် အမှား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile အမှား- ဖိုင်ကို ဝင်ရောက်၍မရပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>QFile အမှား- အမည်မသိ အမှား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>QFile အမှား- ပြင်းထန်သော အမှား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>QFile အမှား- လုပ်ဆောင်ချက်ကို ရပ်တန့်လိုက်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>အသုံးပြုသူက ငွေပေးချေမှုကို ပယ်ဖျက်လိုက်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>ငွေတောင်းခံမှု အမှား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Google Play အတွင်းပိုင်း အမှား၊ နောက်မှ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>ငွေတောင်းခံမှု မရနိုင်ပါ၊ နောက်မှ ထပ်ကြိုးစားပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>ဤစာရင်းသွင်းမှုကို သင် ပိုင်ဆိုင်ပြီးသား ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>တောင်းဆိုထားသော စာရင်းသွင်းမှုကို ဝယ်ယူ၍မရပါ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>လုပ်ဆောင်စဉ် ကွန်ရက် အမှား ဖြစ်သည်၊ အင်တာနက် ချိတ်ဆက်မှုကို စစ်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>အတွင်းပိုင်း အမှား</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>SFTP ဝန်ဆောင်မှု</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI တိုလွန်းသည်</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>ss ပလပ်အင် %1 ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>Shadowsocks ပေါ်ရှိ %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>Shadowsocks ပေါ်ရှိ သယ်ယူမှု %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>ကုဒ်ဝှက်နည်းလမ်းနှင့် စကားဝှက်ကြား ကော်လံ (:) ခွဲခြားသင်္ကေတ မတွေ့ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>စကားဝှက်နှင့် ဟို့စ်အမည်ကြား @ ခွဲခြားသင်္ကေတ မတွေ့ပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>ဟို့စ်အမည်နှင့် ပို့တ်ကြား ကော်လံ (:) ခွဲခြားသင်္ကေတ မတွေ့ပါ</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>လင့်ခ်တွင် ဆာဗာလိပ်စာ မပါပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>လင့်ခ်တွင် ကုဒ်ဝှက်နည်း သို့မဟုတ် စကားဝှက် မပါပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>ကုဒ်ဝှက်နည်းလမ်း %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- ssd:// ဖြင့် စရပါမည်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- base64 ခွဲခြမ်းဖတ်၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json ခွဲခြမ်းဖတ်၍ မအောင်မြင်ပါ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json- အကွက် %1 ရှိရပါမည်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json- အကွက် %1 သည် စာသား အမျိုးအစား ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json- အကွက် %1 သည် မှန်ကန်သော ပို့တ်နံပါတ် ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- rc4-md5 ကုဒ်ဝှက်ခြင်းကို v2ray-core က မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json- ကုဒ်ဝှက်နည်း သို့မဟုတ် စကားဝှက် မရှိပါ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>ssd လင့်ခ် မမှန်ကန်ပါ- json- အကွက် %1 သည် စာရင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>မမှန်ကန်သော ssd ဆာဗာကို ကျော်သည်- ဆာဗာသည် JSON အရာဝတ္ထု ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>မမှန်ကန်သော ssd ဆာဗာကို ကျော်သည်- လိုအပ်သော အကွက် %1 မပါပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>မမှန်ကန်သော ssd ဆာဗာကို ကျော်သည်- အကွက် %1 သည် စာသား အမျိုးအစား ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>စာရင်းသွင်းမှု၏ ဆာဗာ %1 ကို ကျော်လိုက်ပါသည်- %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>၎င်း၏ စကားဝှက်သည် စာသား မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>လိပ်စာ သို့မဟုတ် ပို့တ် မရှိပါ။</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>VMess စာကြောင်းသည် &apos;vmess://&apos; ဖြင့် စရပါမည်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>VMess စာကြောင်းသည် မှန်ကန်သော base64 စာကြောင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add မရှိပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id မရှိပါ။</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>လုံခြုံရေး %1 ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>vmess:// url မမှန်ကန်ပါ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>streamSettings ပရိုတိုကော မမှန်ကန်ပါ- </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>စာဝှက်ထားသော Client Hello (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>လင့်ခ်တွင် စကားဝှက် မပါပါ</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>သယ်ယူမှု %1 ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>လုံခြုံရေး %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ရိုးရိုး TCP ပေါ်ရှိ ဖုံးကွယ်ရေး ခေါင်းစီး (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>လင့်ခ်တွင် REALITY အများသုံးကီး (pbk) မပါပါ</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>သိမ်းထားသော ကီး- %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>ဆာဗာ ယခု ပြသသော ကီး- %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>ဒေတာ ဗလာ ဖြစ်နေသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>ဒေတာ၏ အဆင့်ဆင့် အထပ်များ အလွန်နက်လွန်းသည် သို့မဟုတ် ဒေတာ အလွန်ကြီးလွန်းသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>ဒေတာသည် မပြည့်စုံမီ ပြီးဆုံးသွားသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>နေရာ %1 အနီးတွင် မမျှော်လင့်ထားသော စာသား</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>%1 မတိုင်မီ ပြန်လည် ထည့်သွင်းပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>%1 မှစ၍ ကလိုင်းယင့်များကို ငြင်းပယ်ပါမည်။</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 သည် ၎င်း၏ ကွန်တိန်နာတွင် မစတင်ပါ။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>၎င်း၏ နောက်ဆုံး မှတ်တမ်း စာကြောင်းများ-</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>QR ကုဒ်</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>Premium တွင် ရနိုင်သည်</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>ဆာဗာအမည်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>ရှာရန်</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>သိမ်းထားသော ခွင့်ပြုထားသည့် DNS ဆာဗာစာရင်းကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>သိမ်းထားသော DNS ဆာဗာ တစ်ခုကို မဖတ်နိုင်ပါ။</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>သိမ်းထားသော လမ်းကြောင်းသတ်မှတ်မှု မုဒ်ကို မဖတ်နိုင်ပါ၊ မုဒ်တစ်ခု ရွေးချယ်သည်အထိ ဒေတာ (traffic) အားလုံး VPN မှတစ်ဆင့် သွားပါသည်။</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>ဖတ်ပြီးသော သတင်းများ၏ သိမ်းထားသော စာရင်းကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>သိမ်းထားသော XRay ဖွဲ့စည်းပုံများကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>သိမ်းထားသော ဆိုက်စာရင်းတစ်ခုကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>သိမ်းထားသော အက်ပ်စာရင်းတစ်ခုကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>သိမ်းထားသော အကြိုက်များ တည်နေရာများကို ဖတ်၍ မရပါ။</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>ဖိုဒါ %1 တွင် ရေး၍မရပါ (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>ဖိုင်ကို ရေး၍မရပါ (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>ဒစ်ခ် ပြည့်နေသည်</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>ဆက်တင်ဖိုင်ကို အပြည့်အစုံ ဖတ်၍မရပါ။</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 ၎င်း၏ မူလအတိုင်း မိတ္တူကို %2 တွင် သိမ်းထားသည်၊ ပရိုဂရမ်သည် ဖတ်နိုင်သမျှဖြင့် ဆက်လုပ်ဆောင်ပါမည်။</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>ဆက်တင်အချို့ကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>ဖိုင်ကို မရေးနိုင်ပါ (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 ၎င်း၏ မိတ္တူကို မသိမ်းထားနိုင်ပါ၊ ပရိုဂရမ်သည် ဖတ်နိုင်သမျှဖြင့် ဆက်လုပ်ပြီး မဖတ်နိုင်သည့်အရာကို ဘာမှ မပြောင်းလဲပါ။</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>ဆက်တင် ပြောင်းလဲမှုများကို %1 သို့ သိမ်း၍မရပါ- %2။ ပရိုဂရမ် ပိတ်သောအခါ ၎င်းတို့ ပျောက်သွားပါမည်။</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>၎င်းသည် သင်္ကေတလင့်ခ် ဖြစ်ပြီး ပရိုဂရမ်သည် သင်္ကေတလင့်ခ် မှတစ်ဆင့် မရေးပါ</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>ဖိုင်ကို မဖတ်နိုင်ပါ (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>ဆာဗာ</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>သိမ်းထားသော ဆာဗာစာရင်းကို အပြည့်အစုံ ဖတ်၍မရပါ။</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>ဘာသာစကား ရွေးရန်</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>ဆာဗာ လိပ်စာ ဗလာ ဖြစ်နေသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>IPv6 လိပ်စာတွင် “%” နောက်၌ ရိုးရိုး interface အမည် သို့မဟုတ် နံပါတ်သာ ပါနိုင်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>၎င်းသည် အပြည့်ရေးထားသော IP လိပ်စာလည်း မဟုတ်၊ စာလုံး၊ ဂဏန်း၊ တုံးတို နှင့် အစက်များဖြင့် ဖွဲ့ထားသော ဟို့စ်အမည်လည်း မဟုတ်ပါ</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>စာရင်းသွင်းမှု သက်တမ်းကုန်သွားပြီ။ သက်တမ်းတိုးပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>စာရင်းသွင်းမှု မကြာမီ သက်တမ်းကုန်မည်</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>ဆာဗာ ဆက်တင်များ</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>ချိတ်ဆက်ရန် ကြိုးစားနေစဉ် ဆာဗာကို ပြောင်း၍ မရပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာ ပြောင်း၍မရပါ</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>API v1 ဖွဲ့စည်းပုံအဟောင်းများကို မပံ့ပိုးတော့ပါ။ ဆက်လုပ်ရန် ဤဆာဗာကို ဖယ်ရှားပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>ဤဖွဲ့စည်းပုံအဟောင်းကို ဖျက်ရန် “ဖယ်ရှားရန်” လုပ်ဆောင်ချက်ကို သုံးပါ။</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>ဟို့စ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>ပို့တ်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>အသုံးပြုသူအမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>စကားဝှက်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>စကားဝှက် ဖျောက်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>စကားဝှက် ပြရန်</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>IPv4 သို့မဟုတ် IPv6 လိပ်စာကို ထည့်ပါ၊ ဥပမာ 1.1.1.1 သို့မဟုတ် 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>ဆက်တင်အားလုံးကို မူလတန်ဖိုးများသို့ ပြန်သတ်မှတ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>ဖိုင် %1 ကို သိမ်းဆည်း၍ မရပါ- %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>စစ်ထုတ်မှုများ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>စီခြင်း</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>ဒေသအလိုက်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>အက္ခရာစဉ်အလိုက်</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>%1 စာရင်းသွင်းမှု သက်တမ်းကုန်သွားပြီ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>VPN ဆက်သုံးရန် သက်တမ်းတိုးပါ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>သက်တမ်းတိုးရန်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>အကူအညီ</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>ဤအီးမေးလ်လိပ်စာဖြင့် စမ်းသုံးမှုကို အသက်သွင်းပြီးသား ဖြစ်သည်။ ဝန်ဆောင်မှုကို သဘောကျပါသလား? Premium သို့ အဆင့်မြှင့်ပါ</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>API ဖွဲ့စည်းပုံ ဖယ်ရှားပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>ဆာဗာ “%1” ကို ဖယ်ရှားပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 ကို အောင်မြင်စွာ ထည့်သွင်းပြီးပါပြီ။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>API ဖွဲ့စည်းပုံ ပြန်ဖွင့်ပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>ချိတ်ဆက်မှု နိုင်ငံကို %1 သို့ အောင်မြင်စွာ ပြောင်းပြီးပါပြီ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>ဆက်လုပ်ရန် ပုံထဲမှ ဂဏန်းများကို ရိုက်ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>ပြရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>ချိတ်ဆက်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>ချိတ်ဆက်မှုဖြတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>ဝဘ်ဆိုက်သို့ သွားရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>ထွက်ရန်</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>ဆက်လုပ်ခြင်းဖြင့် &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;အသုံးပြုမှု စည်းမျဉ်းများ&lt;/a&gt; နှင့် &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;ကိုယ်ရေးအချက်အလက် မူဝါဒ&lt;/a&gt; ကို သဘောတူပါသည်</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>ရှင်းရန်</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>မှန်ကန်သော တန်ဖိုး ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>ဤအကွက် ဗလာ မဖြစ်ရပါ</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>ရှင်းရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>ဖျောက်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>ပြရန်</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>အပ်ဒိတ် ထည့်သွင်း၍မရပါက ကျွန်ုပ်တို့ထံ စာပို့ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>စကားပြောခန်းတွင် ပြန်ဖြေပါမည်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>အကူအညီ အီးမေးလ်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>အပ်ဒိတ်ကို ကိုယ်တိုင် ဒေါင်းလုဒ်လုပ်ရန်</translation>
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
        <translation>အမည်မသိ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>ချိတ်ဆက်မထား</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>ပြင်ဆင်နေသည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>ချိတ်ဆက်နေသည်...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>ချိတ်ဆက်ပြီး</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>ချိတ်ဆက်မှုဖြတ်နေသည်...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>ပြန်ချိတ်ဆက်နေသည်...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>အမှား</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။ ချိတ်ဆက်မှုကို ထပ်မံ မျှဝေရပါမည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>ဆာဗာ ဖွဲ့စည်းပုံကို အပ်ဒိတ်လုပ်ပါမည်။ သင် ချိတ်ဆက်မှု မျှဝေထားသော အသုံးပြုသူအားလုံး ထိုချိတ်ဆက်မှုသို့ ချိတ်ဆက်နိုင်တော့မည် မဟုတ်ပါ။ ချိတ်ဆက်မှုကို ထပ်မံ မျှဝေရပါမည်။</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>ဆာဗာ ဖွဲ့စည်းပုံကို အပ်ဒိတ်လုပ်ပါမည်။ ဆာဗာရှိ XRay ခေတ်နောက်ကျနေပါက ကွန်တိန်နာကို လက်ရှိဗားရှင်းဖြင့် ပြန်ဖန်တီးမည်၊ မျှဝေပြီးသား ချိတ်ဆက်မှုများ ဆက်အလုပ်လုပ်မည်။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>ဆာဗာကို ယခု မပြောင်းပါ။ ဆက်တင်အသစ်များသည် နောက်တစ်ကြိမ် ချိတ်ဆက်သောအခါ သက်ရောက်မည်။</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI- မှန်ကန်သော IP လိပ်စာ သို့မဟုတ် ဒိုမိန်းအမည် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>ဟို့စ်- မှန်ကန်သော IP လိပ်စာ သို့မဟုတ် ဒိုမိန်းအမည် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux- maxConcurrency သို့မဟုတ် maxConnections တစ်ခုသာ သတ်မှတ်ပါ၊ နှစ်ခုလုံး မဟုတ်ပါ</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>JSON ပုံစံ မမှန်ကန်ပါ</translation>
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
        <translation>မရှိ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>ဗလာ</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>ဆက်တင်များ သိမ်းမလား?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆက်တင်များ ပြောင်း၍မရပါ</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>လင့်ခ်သည် ဤပရိုဂရမ် မပံ့ပိုးသော %1 ကို သုံးသည်။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>လင့်ခ်၏ ဆက်တင် &quot;%1&quot; ကို ချန်လှပ်ထားသည်။</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>လင့်ခ်၏ IPv6 လိပ်စာတွင် ပိတ်ကွင်း မရှိပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>လင့်ခ်လိပ်စာနောက်တွင် ပို့တ် မဟုတ်သော အရာ ရှိသည်။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>လင့်ခ်၏ ပို့တ် သည် ဂဏန်း မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>VLESS လင့်ခ်သည် vless:// ဖြင့် စရပါမည်</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>လင့်ခ်၏ XHTTP ဆက်တင်များ (extra) သည် JSON အရာဝတ္ထု မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>XHTTP ဆက်တင် &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>လင့်ခ်၏ XHTTP ဆက်တင် &quot;%1&quot; တွင် အမျိုးအစားမှားသော တန်ဖိုး ရှိသည်။</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>ဟို့စ် ဗလာ ဖြစ်နေသည်</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>လင့်ခ်သည် ပုံစံမှန်သော လိပ်စာ မဟုတ်ပါ။</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>ပို့တ် မပါပါ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ရိုးရိုး TCP ပေါ်ရှိ ဖုံးကွယ်ရေး ခေါင်းစီး (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>သယ်ယူမှု %1 ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>လုံခြုံရေး %1 ကို မပံ့ပိုးပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>လင့်ခ်တွင် REALITY အများသုံးကီး (pbk) မပါပါ</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>uuid မပါပါ</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>လိပ်စာကို ပို့တ်မပါဘဲ ထည့်ပါ- ပို့တ်အတွက် သီးခြားအကွက် ရှိသည်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4 လိပ်စာသည် 0 မှ 255 အထိ ဂဏန်း လေးခု ဖြစ်ပြီး ရှေ့တွင် သုည မပါရပါ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>အခြားစက်များသည် loopback၊ unspecified၊ link-local သို့မဟုတ် multicast လိပ်စာသို့ မရောက်နိုင်ပါ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>အင်တာဖေ့စ်အမည် မပါဘဲ IPv6 လိပ်စာ ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>ဤသည် မှန်ကန်သော IPv6 လိပ်စာ မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>ပို့တ်သည် 1 မှ 65535 အတွင်း ဖြစ်ရပြီး ရှေ့တွင် သုည မပါဘဲ ရေးရပါမည်</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU သည် 576 မှ 65535 အတွင်း ဖြစ်ရပါမည်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU သည် 576 မှ 65535 အတွင်း ဖြစ်ရပြီး ရှေ့တွင် သုည မပါဘဲ ရေးရပါမည်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>ဟို့စ်အမည် ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>ဟို့စ်အမည်တွင် ကွက်လပ် မပါရပါ</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>ဟို့စ်အမည်သည် စာလုံး 253 လုံးအထိသာ ရှည်နိုင်သည်</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>ဤအမည်ကို ASCII ဟို့စ်အမည်အဖြစ် ပြောင်း၍မရပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>ဟို့စ်အမည်၏ အပိုင်းတစ်ခုစီသည် စာလုံး၊ ဂဏန်း သို့မဟုတ် တုံးတို 1 မှ 63 လုံး ဖြစ်ရပြီး တုံးတိုဖြင့် မစရ၊ မဆုံးရပါ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>vpn.example.com ကဲ့သို့ ဟို့စ်အမည် အပြည့်အစုံ ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>လက်မှတ်အတွက် IP လိပ်စာ မဟုတ်ဘဲ ဟို့စ်အမည် လိုအပ်သည်</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>ဟို့စ်အမည် သို့မဟုတ် IP လိပ်စာ ထည့်ပါ</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>ဤစာရင်းသွင်းမှု ပုံစံကို မပံ့ပိုးတော့ပါ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>ဤ Corvane စာရင်းသွင်းမှု အမျိုးအစားအဟောင်းဖြင့် ဤအက်ပ်ဗားရှင်းတွင် ချိတ်ဆက်၍ မရတော့ပါ။
ဆက်လုပ်ရန် ဆာဗာကို အက်ပ်မှ ဖယ်ရှားပါ။</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ပယ်ဖျက်ရန်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>ချိတ်ဆက်ထားစဉ် ဆာဗာကို ဖယ်ရှား၍မရပါ</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင် %1 ကို ဖတ်၍မရပါ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင်များကို ဖတ်၍မရပါ- %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>ပရိုဖိုင်သည် ဖိုင် %1 ကို ဆက်စပ်လမ်းကြောင်း ဖြင့် ဖော်ပြထားသည်- ပရိုဖိုင်ကို ၎င်း၏ ဖိုဒါမှ ဖွင့်ပါ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင် %1 သည် ပရိုဖိုင်၏ ဖိုဒါ အပြင်ဘက်တွင် ရှိနေသည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>ပရိုဖိုင်က ဖော်ပြသော ဖိုင် %1 ကို symbolic link %2 မှတစ်ဆင့် ရောက်ရှိပြီး ၎င်းကို အခြားအကောင့်တစ်ခုက ဖန်တီး သို့မဟုတ် ပြောင်းလဲထားနိုင်သည်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင် %1 ကို သင်္ကေတလင့်ခ် မှတစ်ဆင့် ရောက်ရှိသည်</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>ပရိုဖိုင်က ဖော်ပြသော ဖိုင် %1 သည် အခြားအကောင့်တစ်ခု၏ ပိုင်ဆိုင်မှု ဖြစ်သည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>ပရိုဖိုင်က ဖော်ပြသော ဖိုင် %1 သည် ပုံမှန်ဖိုင် မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>ပရိုဖိုင်တွင် ဖော်ပြထားသော ဖိုင် %1 သည် ကီးဖိုင် သို့မဟုတ် အထောက်အထားဖိုင် မဟုတ်ပါ</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>ပရိုဖိုင်သည် ပရောက်စီ အထောက်အထားဖိုင် %1 ကို &lt;connection&gt; block အတွင်း ဖော်ပြထားပြီး ထိုနေရာတွင် OpenVPN က ၎င်းကို inline အဖြစ် လက်မခံနိုင်ပါ</translation>
    </message>
</context>
</TS>
