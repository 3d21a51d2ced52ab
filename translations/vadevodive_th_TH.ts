<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>ที่อยู่นี้ไม่ใช่ที่อยู่ IP ที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>เพิ่มเซิร์ฟเวอร์ DNS ใหม่แล้ว: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>มีเซิร์ฟเวอร์ DNS นี้อยู่แล้ว: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>ลบเซิร์ฟเวอร์ DNS แล้ว: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>ไม่สามารถเปิดไฟล์ได้: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>แยกวิเคราะห์ข้อมูล JSON จากไฟล์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>ข้อมูล JSON ในไฟล์ไม่ใช่อาร์เรย์: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>นำเข้าเสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>ส่งออกเสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ไม่สามารถบันทึกไฟล์ได้: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>ไม่ได้ใช้งาน</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;ไม่พร้อมให้บริการในภูมิภาคของคุณ หากเปิด VPN อยู่ ให้ปิด VPN กลับไปยังหน้าจอก่อนหน้า แล้วลองอีกครั้ง&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>เพิ่มแอปพลิเคชันแล้ว: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>เพิ่มแอปพลิเคชันนี้ไว้แล้ว</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>เพิ่มแอปพลิเคชันที่เลือกแล้ว</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>ลบแอปพลิเคชันแล้ว: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>ป้อนตัวเลขจากภาพเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>ตัวเลขจากภาพ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>การเชื่อมต่อแบบเรียงต่อ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>ปลายทางและพอร์ตแบบเรียงต่อคือที่อยู่และพอร์ตของเซิร์ฟเวอร์ขาเข้าที่ส่งต่อทราฟฟิกมายังเซิร์ฟเวอร์นี้ ไฟล์การกำหนดค่าของไคลเอนต์ที่สร้างใหม่จะเชื่อมต่อไปที่ปลายทางนี้แทนที่อยู่และพอร์ตของเซิร์ฟเวอร์นี้ ไฟล์การกำหนดค่าเดิมจะไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>ปลายทางแบบเรียงต่อ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>จะบันทึกเป็น %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>พอร์ตแบบเรียงต่อ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>ไม่สามารถตัดการเชื่อมต่อระหว่างเตรียมการกำหนดค่าได้</translation>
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
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>กำลังเตรียม...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>กำลังเชื่อมต่อใหม่...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>&amp;ตัด</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;คัดลอก</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;วาง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>&amp;เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>ไม่พบผลลัพธ์สำหรับ &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>ไม่พบผลลัพธ์ ตรวจสอบการสะกดหรือเปลี่ยนคำค้นหา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>ยังไม่มีตำแหน่งที่ตั้งให้เลือก</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>ยุโรป</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>เอเชีย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>อเมริกา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>แอฟริกา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>โอเชียเนีย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>พิเศษ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>ยุโรปเหนือ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>ยุโรปตะวันตก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>ยุโรปกลางและยุโรปตะวันออก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>ยุโรปใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>เอเชียตะวันตก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>เอเชียกลาง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>เอเชียใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>เอเชียตะวันออก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>เอเชียตะวันออกเฉียงใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>อเมริกาเหนือ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>อเมริกากลาง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>แคริบเบียน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>อเมริกาใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>แอฟริกาเหนือ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>แอฟริกาตะวันตก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>แอฟริกากลาง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>แอฟริกาตะวันออก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>แอฟริกาใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>ออสเตรเลียและนิวซีแลนด์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>เมลานีเซีย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>ไมโครนีเซีย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>โพลินีเซีย</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>กลุ่มประเทศนอร์ดิก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>รัฐบอลติก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>สหราชอาณาจักรและไอร์แลนด์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>ยุโรปตะวันตกเฉียงใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>ยุโรปตะวันออกเฉียงใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>คอเคซัสและตุรกี</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>คาบสมุทรอาหรับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>เลแวนต์และเมโสโปเตเมีย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>หมู่เกาะแอนทิลลีสใหญ่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>หมู่เกาะแอนทิลลีสน้อย</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>บาฮามาสและแคริบเบียนใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>ซาเฮล</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>อ่าวกินี</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>แอฟริกาตะวันตกฝั่งแอตแลนติก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>แอฟริกาตะวันออก (แผ่นดินใหญ่)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>แอฟริกาตะวันออกเฉียงใต้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>หมู่เกาะมหาสมุทรอินเดีย</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>รายการโปรด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>รายการอนุญาต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>ที่สร้างไว้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>สำหรับเครือข่ายที่มีรายการอนุญาต</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>ประเทศหรือภูมิภาค</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>จัดเรียง</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>ป้อนตัวเลขหรือช่วง เช่น 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>นี่คือเซิร์ฟเวอร์ของคุณใช่หรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>เซิร์ฟเวอร์ระบุตัวตนด้วยคีย์ %1 ที่มีลายนิ้วมือคีย์
%2
เปรียบเทียบกับลายนิ้วมือที่เซิร์ฟเวอร์แสดง ดำเนินการต่อเฉพาะเมื่อตรงกันเท่านั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>เซิร์ฟเวอร์ระบุตัวตนด้วยคีย์ %1 ของตนเอง ที่มีลายนิ้วมือคีย์
%2
เปรียบเทียบกับลายนิ้วมือที่เซิร์ฟเวอร์แสดง (ssh-keygen -l -f %3) ดำเนินการต่อเฉพาะเมื่อตรงกันเท่านั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>เชื่อถือและดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>สตริงการกำหนดค่าไม่รวมการตั้งค่า mKCP %1: ผู้ที่นำเข้าจะใช้ค่าเริ่มต้นของเอนจินสำหรับการตั้งค่าเหล่านี้</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>นำออกจากรายการโปรด</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>เพิ่มในรายการโปรด</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>ไม่สามารถเปลี่ยนโปรโตคอลระหว่างที่กำลังเชื่อมต่อได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>ไม่สามารถเปลี่ยนโปรโตคอลขณะเชื่อมต่ออยู่ได้</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>แสดงเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 ล้าสมัยและไม่รองรับอีกต่อไป หากต้องการใช้งานต่อ ต้องติดตั้งคอนเทนเนอร์ CorvaneWG 3.1 ใหม่</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>โปรโตคอล VPN</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>เลือกโปรโตคอลที่ติดตั้งไว้หรือเพิ่มโปรโตคอลใหม่</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>แยกอุโมงค์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>ให้คุณเชื่อมต่อบางเว็บไซต์หรือแอปพลิเคชันผ่าน VPN และให้รายการอื่นเลี่ยง VPN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>แยกอุโมงค์บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>เปิดใช้อยู่ 
ไม่สามารถปิดใช้สำหรับเซิร์ฟเวอร์ปัจจุบันได้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>แยกอุโมงค์ตามเว็บไซต์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>เปิดใช้อยู่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>ปิดใช้อยู่</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>ข้อความมีช่องว่างก่อนสคีมของลิงก์ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>ต้องเขียนสคีมของลิงก์เป็น %1 ด้วยตัวพิมพ์เล็ก</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>ไม่รองรับการตั้งค่า %1 ของไฟล์ จึงถูกข้ามไป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>ไฟล์มีส่วน [Peer] %1 ส่วน แต่โปรแกรมรองรับหนึ่ง peer ต่อการเชื่อมต่อ ให้นำเข้าแต่ละ peer เป็นการเชื่อมต่อแยกกัน</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>บรรทัด %1 (Endpoint) ไม่ใช่โฮสต์ (ที่ระบุพอร์ตได้)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>ไฟล์ไม่มี Endpoint</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>ไฟล์ขาด PrivateKey, Address หรือ PublicKey อย่างใดอย่างหนึ่ง</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>ค่านี้ไม่ใช่ข้อความ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>ค่านี้ไม่ใช่คีย์ขนาด 32 ไบต์ในรูปแบบ base64 มาตรฐาน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>ค่านี้ไม่ใช่รายการที่อยู่ (ระบุพรีฟิกซ์ได้)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>ค่านี้ไม่ใช่ทั้งชื่อโฮสต์และที่อยู่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>ค่านี้ไม่ใช่หมายเลขพอร์ตตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>ค่านี้ไม่ใช่ตัวเลขตั้งแต่ 576 ถึง 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>ค่านี้ไม่ใช่ตัวเลขหรือช่วงตั้งแต่ 0 ถึง 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>ค่านี้ไม่ใช่รายการ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>ค่านี้มี %1 ช่วง เกินกว่า %2 ช่วงที่การเชื่อมต่อหนึ่งมีได้</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>ค่านี้มีรายการที่ไม่ใช่ข้อความ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>ค่านี้มีรายการที่ไม่ใช่ช่วงที่อยู่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>ค่านี้ไม่ตรงกับรูปแบบของพารามิเตอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>ไม่มีค่านี้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>ค่านี้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>บรรทัดนี้มีอักขระควบคุม เครื่องหมายลำดับไบต์ หรืออักขระนอก ASCII</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>บรรทัดนี้ยาวเกิน 253 ไบต์ที่ OpenVPN อ่านเป็นหนึ่งบรรทัด</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN อาจอ่านบรรทัดนี้ต่างออกไป: ให้ตรวจสอบเครื่องหมายคำพูด แบ็กสแลช และแท็กในบรรทัด</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>บรรทัดนี้เปิดบล็อกที่ไม่อนุญาตให้ใช้ที่นี่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>มีบล็อกที่ไม่สิ้นสุด หรือสิ้นสุดภายในบล็อกอื่น</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>เนื้อหาของ %1 ไม่ใช่คีย์ ใบรับรอง หรือข้อมูลรับรองตามที่ควรเป็น</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>คำสั่ง %1 มีจำนวนอาร์กิวเมนต์ที่ OpenVPN ไม่รับ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>คำสั่ง %1 ระบุทรานสปอร์ตที่ไม่ใช่ของไคลเอนต์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>คำสั่ง %1 มีค่าที่โปรแกรมไม่รองรับ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>คำสั่ง %1 อ้างถึงไฟล์: ให้นำเข้าโปรไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>อ่านไฟล์ที่คำสั่ง %1 อ้างถึงไม่ได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>บรรทัด %1 ของโปรไฟล์ OpenVPN: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>การเชื่อมต่อปฏิเสธเอกสาร Xray นี้: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>%1 ของเอกสารจะถูกละไว้เมื่อเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>outbound %1 ของเอกสารรับส่งทราฟฟิก แต่การเชื่อมต่อไม่รองรับโปรโตคอลหรือทรานสปอร์ตของมัน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>outbound %1 ของเอกสารจะถูกละไว้เมื่อเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>โปรไฟล์ใช้คีย์แบบคงที่ (secret) แทน TLS ซึ่งโปรแกรมนี้ไม่รองรับ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>โปรไฟล์ไม่ได้ระบุวิธียืนยันตัวตนของไคลเอนต์: ใช้ cert และ key, pkcs12 หรือ auth-user-pass</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ใน %1 ถูกปฏิเสธ: %2</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>ไม่ได้นำเข้าเซิร์ฟเวอร์ %1 ของการสมัครสมาชิก: นำเข้าเฉพาะเซิร์ฟเวอร์แรกเท่านั้น</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote (บรรทัด %1)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>การเชื่อมต่อ %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>บรรทัด %1: WireGuard ไม่รู้จักส่วน [%2]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>บรรทัด %1 (%2) อยู่ก่อนส่วนใด ๆ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>บรรทัด %1 (%2) ควรอยู่ในส่วน [%3] ไม่ใช่ใน [%4]</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>ไฟล์ไม่มีส่วน [Peer]: ไม่ได้ระบุเซิร์ฟเวอร์ที่จะเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>บรรทัด %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>ไม่รองรับโดเมนค้นหา DNS %1 จึงถูกข้ามไป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>รองรับเซิร์ฟเวอร์ DNS ได้เพียงสองเครื่อง: %1 ถูกข้ามไป</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>โฮสต์ของลิงก์</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>การกำหนดค่านี้มีการตั้งค่า OpenVPN ซึ่งอาจมีสคริปต์ที่เป็นอันตราย ให้เพิ่มเฉพาะเมื่อคุณเชื่อถือผู้ให้การกำหนดค่านี้อย่างเต็มที่เท่านั้น </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;พบบรรทัดที่อาจเป็นอันตรายในการกำหนดค่าที่นำเข้า:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>คีย์ส่วนตัว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>ชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>ชื่อผู้ใช้และรหัสผ่านของพร็อกซี</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>คีย์ TLS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>รายการเพิกถอนใบรับรอง ซึ่งจะอ่านใหม่ทุกครั้งที่เชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>ใบรับรอง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;โปรไฟล์จะอ่านไฟล์ต่อไปนี้จากคอมพิวเตอร์เครื่องนี้เข้าไปในการกำหนดค่า:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;บรรทัดต่อไปนี้ของโปรไฟล์จะถูกละไว้เมื่อเชื่อมต่อ: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>กู้คืนการตั้งค่าก่อนหน้าบนเซิร์ฟเวอร์แล้ว การตั้งค่าที่บันทึกไว้ไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>ไม่สามารถกู้คืนการตั้งค่าก่อนหน้าบนเซิร์ฟเวอร์ได้ (%1)</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์มีตัวคั่นพอร์ต &quot;:&quot; มากกว่าหนึ่งตัว ให้เขียนที่อยู่ IPv6 พร้อมพอร์ตเป็น [ที่อยู่]:พอร์ต</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์ในวงเล็บเหลี่ยมต้องเป็นที่อยู่ IPv6 โดยเขียนเป็น [ที่อยู่] หรือ [ที่อยู่]:พอร์ต</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์ไม่ใช่ทั้งที่อยู่ IP ที่เขียนเต็ม และชื่อโฮสต์ที่ประกอบด้วยตัวอักษร ตัวเลข ขีดกลาง และจุด</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>พบ %1 บนเซิร์ฟเวอร์แต่ไม่ได้เพิ่ม: %2 ลบออกในหน้าของเซิร์ฟเวอร์หรือติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>ติดตั้ง %1 สำเร็จแล้ว </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 ติดตั้งอยู่บนเซิร์ฟเวอร์แล้ว </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
เพิ่มคอนเทนเนอร์ที่ติดตั้งอยู่บนเซิร์ฟเวอร์แล้ว</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
พบคอนเทนเนอร์ที่ติดตั้งไว้แล้วบนเซิร์ฟเวอร์ เพิ่มคอนเทนเนอร์ที่ติดตั้งทั้งหมดลงในแอปพลิเคชันแล้ว</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>เพิ่มเซิร์ฟเวอร์สำเร็จ</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>รีบูตเซิร์ฟเวอร์ &apos;%1&apos; แล้ว</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>อัปเดตแพ็กเกจบนเซิร์ฟเวอร์ &apos;%1&apos; แล้ว</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>ลบคอนเทนเนอร์ทั้งหมดจากเซิร์ฟเวอร์ &apos;%1&apos; แล้ว</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>ลบเซิร์ฟเวอร์ &apos;%1&apos; แล้ว</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>ลืมคีย์ที่บันทึกไว้ของ &apos;%1&apos; แล้ว คีย์ที่เซิร์ฟเวอร์แสดงเมื่อเชื่อมต่อครั้งถัดไปจะถูกบันทึก</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>อัปเดตการตั้งค่าสำเร็จ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>ล้างโปรไฟล์ %1 ที่แคชไว้แล้ว</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์ &apos;%2&apos; แล้ว</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>แยกวิเคราะห์ข้อมูล JSON ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>ข้อมูล JSON ไม่ใช่อาร์เรย์</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>เว็บไซต์ IPv6 จะถูกส่งผ่านอุโมงค์ที่ใช้ WireGuard เท่านั้น: อุโมงค์ OpenVPN และ Xray บล็อก IPv6 จึงเข้าถึงเว็บไซต์เหล่านี้ผ่านอุโมงค์ดังกล่าวไม่ได้</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>เพิ่มเว็บไซต์ใหม่แล้ว: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>ลบเว็บไซต์แล้ว: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>ล้างรายการเว็บไซต์แล้ว!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>ไม่สามารถเปิดไฟล์ได้: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>นำเข้าเสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>ส่งออกเสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>ไม่สามารถบันทึกไฟล์ได้: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>มีใน Premium</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>ไม่สามารถเริ่มพร็อกซีได้เนื่องจากข้อผิดพลาดภายใน ลองเริ่มแอปใหม่</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>เริ่มพร็อกซีในเครื่องไม่สำเร็จ ตรวจสอบว่าพอร์ตว่างอยู่หรือไม่</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>พร็อกซีในเครื่องหยุดทำงานเนื่องจากเปิด VPN</translation>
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
        <translation>ต่ำสุด</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>สูงสุด</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>การแจ้งเตือน VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>ตรวจพบเครือข่ายที่ไม่ปลอดภัย: </translation>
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
        <translation>เชื่อมต่อ VPN แล้ว</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>ตัดการเชื่อมต่อ VPN แล้ว</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>คำสั่ง %1 บรรทัด %2</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>กำลังลบบริการจาก %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>โดยปกติใช้เวลาไม่เกิน 5 นาที</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>ปลายทางเกตเวย์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>ที่เก็บพร็อกซีของเกตเวย์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>คีย์สาธารณะของเกตเวย์</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>บันทึกการตั้งค่าแล้ว</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>สภาพแวดล้อมเกตเวย์สำหรับนักพัฒนา</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>ไม่สามารถเปลี่ยนโปรโตคอลระหว่างที่กำลังเชื่อมต่อได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>ไม่สามารถเปลี่ยนโปรโตคอลขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>เปิดใช้การบันทึกล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>เปิดใช้เกตเวย์นักพัฒนาแล้ว</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>เปิดใช้การแยกอุโมงค์แล้ว</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>ปิดใช้การแยกอุโมงค์แล้ว</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - จำนวนแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - ขนาดต่ำสุดของแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - ขนาดสูงสุดของแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - แพ็กเก็ตขยะพิเศษแรก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - แพ็กเก็ตขยะพิเศษที่สอง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - แพ็กเก็ตขยะพิเศษที่สาม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - แพ็กเก็ตขยะพิเศษที่สี่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - แพ็กเก็ตขยะพิเศษที่ห้า</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - การเติมข้อมูลเพิ่มในเนื้อหา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - เปลี่ยนคีย์หลังเวลา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - หมดเวลาเปลี่ยนคีย์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - ปฏิเสธหลังเวลา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - หมดเวลา keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - จำนวนครั้งสูงสุดของแฮนด์เชค</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - ขนาดขยะของแพ็กเก็ตเริ่มต้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - ขนาดขยะของแพ็กเก็ตตอบกลับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - ขนาดขยะของแพ็กเก็ต Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - ขนาดขยะของแพ็กเก็ตทรานสปอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - เฮดเดอร์พิเศษของแพ็กเก็ตเริ่มต้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - เฮดเดอร์พิเศษของแพ็กเก็ตตอบกลับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - เฮดเดอร์พิเศษของแพ็กเก็ต Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - เฮดเดอร์พิเศษของแพ็กเก็ตทรานสปอร์ต</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>การตั้งค่า CorvaneWG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU ต้องอยู่ระหว่าง 576 ถึง 65535</translation>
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
        <translation>การตั้งค่าเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - จำนวนแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - ขนาดต่ำสุดของแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - ขนาดสูงสุดของแพ็กเก็ตขยะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - ขนาดขยะของแพ็กเก็ตเริ่มต้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - ขนาดขยะของแพ็กเก็ตตอบกลับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - ขนาดขยะของแพ็กเก็ต Cookie Reply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - ขนาดขยะของแพ็กเก็ตทรานสปอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - เฮดเดอร์พิเศษของแพ็กเก็ตเริ่มต้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - เฮดเดอร์พิเศษของแพ็กเก็ตตอบกลับ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - เฮดเดอร์พิเศษของแพ็กเก็ต Underload</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - เฮดเดอร์พิเศษของแพ็กเก็ตทรานสปอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - ขยะพิเศษ 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - ขยะพิเศษ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - ขยะพิเศษ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - ขยะพิเศษ 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - ขยะพิเศษ 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - การเติมข้อมูลเพิ่มในเนื้อหา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - เปลี่ยนคีย์หลังเวลา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - หมดเวลาเปลี่ยนคีย์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - ปฏิเสธหลังเวลา</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - หมดเวลา keepalive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - จำนวนครั้งสูงสุดของแฮนด์เชค</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>ค่าในช่อง H1-H4 ต้องไม่ซ้ำกัน</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>ค่าในช่อง S1 + ขนาดข้อความเริ่มต้น (148) ต้องไม่เท่ากับ S2 + ขนาดข้อความตอบกลับ (92) + S3 + ขนาด cookie reply (64) + S4 + ขนาดแพ็กเก็ตทรานสปอร์ต (32)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>การตั้งค่า CorvaneWG</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>ซับเน็ตที่อยู่ VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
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
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>การตั้งค่า OpenVPN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>ซับเน็ตที่อยู่ VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>โปรโตคอลเครือข่าย</translation>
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
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>เจรจาการเข้ารหัสอัตโนมัติ</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>แฮช</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>ไซเฟอร์</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>การยืนยันตัวตน TLS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>บล็อกคำขอ DNS ที่อยู่นอก VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>คำสั่งการกำหนดค่าไคลเอนต์เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>คำสั่ง:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>คำสั่งการกำหนดค่าเซิร์ฟเวอร์เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>ไม่สามารถลบคอนเทนเนอร์ที่ใช้งานอยู่ได้</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>การตั้งค่า %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>แสดงตัวเลือกการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>ตัวเลือกการเชื่อมต่อ %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>การตั้งค่า WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU ต้องอยู่ระหว่าง 576 ถึง 65535</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>การตั้งค่าเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>การตั้งค่า WG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>ซับเน็ตที่อยู่ VPN</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>โฟลว์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>สำหรับแอปที่ต้องใช้ QUIC เบราว์เซอร์อาจโหลดหน้าไม่ได้</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision ใช้ได้เฉพาะกับทรานสปอร์ต RAW (TCP) และความปลอดภัยแบบ TLS หรือ Reality</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>ไม่มี</translation>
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
        <translation>REALITY ใช้กับทรานสปอร์ต mKCP ไม่ได้ ให้ใช้ “ไม่มี” หรือ TLS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>ลายนิ้วมือ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>ชื่อเซิร์ฟเวอร์ (SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>ป้อนที่อยู่ IP หรือชื่อโดเมนที่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>สร้าง XRay ใหม่ด้วยคีย์ใหม่หรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>การตั้งค่า XRay VLESS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>เพิ่มเติมเกี่ยวกับการตั้งค่า</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>ทรานสปอร์ต</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>โฟลว์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>รีเซ็ตการตั้งค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>รีเซ็ตการตั้งค่าหรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>การตั้งค่า XRay ทั้งหมดจะกลับเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>รีเซ็ตการตั้งค่าเป็นค่าเริ่มต้นแล้ว แตะ “บันทึก” เพื่อนำไปใช้บนเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>บันทึกการกำหนดค่า XRay</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>ไฟล์ JSON (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>บันทึกการกำหนดค่าแล้ว</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>เปิดการกำหนดค่า XRay</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>นำเข้าการกำหนดค่าสำเร็จ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>นำเข้าการกำหนดค่าไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>การกำหนดค่า XRay</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>สร้างการกำหนดค่าจากการตั้งค่าปัจจุบัน</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>ส่งออกการตั้งค่า</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>นำเข้าการตั้งค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>ในรูปแบบ JSON</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>ยังไม่มีการกำหนดค่าที่บันทึกไว้
สร้างจากการตั้งค่าปัจจุบันได้</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>ใช้การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>ส่งออกการกำหนดค่า</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>ลบการกำหนดค่า</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>ลบการกำหนดค่าหรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>การดำเนินการนี้ไม่สามารถย้อนกลับได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>ทรานสปอร์ต</translation>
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
        <translation>ผู้ใช้ขั้นสูง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>การตั้งค่า mKCP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>ช่วงเวลาการส่ง (มิลลิวินาที) ช่วงที่ใช้ได้: 10–100</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ความจุขาขึ้น (MB/s) สูงสุด: 2147483647</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>ความจุขาลง (MB/s) สูงสุด: 2147483647</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>ขนาดแพ็กเก็ตสูงสุดเป็นไบต์ ช่วง: 576–1460</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>ตัวคูณหน้าต่างความแออัด ต่ำสุด: 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>หน้าต่างการส่งเป็นไบต์ ต้องไม่เล็กกว่า mtu เว้นว่างไว้เพื่อให้ Xray กำหนดเอง</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>โหมด</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>โปรไฟล์ HTTP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>ป้อนที่อยู่ IP หรือชื่อโดเมนที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>พาธ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>ปิดใช้เฮดเดอร์ gRPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>ปิดใช้เฮดเดอร์ SSE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>เซสชันและลำดับ</translation>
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
        <translation>ตำแหน่งที่ใส่ข้อมูลอัปโหลดในคำขอ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>การควบคุมทราฟฟิก</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>ขนาดชิ้นข้อมูลขาขึ้นเป็นไบต์ สูงสุด: 2147483647 (0 = ปิด)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>จำนวน POST ที่บัฟเฟอร์สูงสุด ช่วง: 0–2147483647</translation>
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
        <translation>การเติมข้อมูลและมัลติเพล็กซ์</translation>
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
        <translation>เปิด</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>ปิด</translation>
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
        <translation>ช่วง</translation>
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
        <translation>ค่าเริ่มต้น</translation>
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
        <translation>ตั้งค่า maxConcurrency หรือ maxConnections อย่างใดอย่างหนึ่ง ไม่ใช่ทั้งสองอย่าง</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>ระยะเวลา HTTP keep-alive เป็นจำนวนเต็ม ติดลบได้</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>มีบริการ DNS ติดตั้งอยู่บนเซิร์ฟเวอร์ของคุณ และเข้าถึงได้ผ่าน VPN เท่านั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>ที่อยู่ DNS เหมือนกับที่อยู่ของเซิร์ฟเวอร์ คุณกำหนดค่า DNS ได้ในการตั้งค่า แท็บการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>ไม่สามารถลบ CorvaneDNS ออกจากเซิร์ฟเวอร์ที่กำลังทำงานได้</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>การตั้งค่าถูกล็อก: การเชื่อมต่อหมดเวลา (รหัสข้อผิดพลาด %1) เปิดหน้านี้อีกครั้งเพื่อลองใหม่</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>แท็กพร็อกซีต้องเป็นอักขระฐานสิบหก 32 ตัวพอดี (0-9, A-F) หรือเว้นว่างไว้</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>ป้อนชื่อโดเมนที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>ป้อนที่อยู่ IPv4 ที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>IP ภายในของ NAT: ป้อนที่อยู่ IPv4 ที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>ลิงก์เชื่อมต่อ Telegram</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>อ่านเพิ่มเติมเกี่ยวกับการตั้งค่านี้</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>ใช้ลิงก์เชื่อมต่อ Telegram</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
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
        <translation>คัดลอกแล้ว</translation>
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
        <translation>หรือป้อนรายละเอียดพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>ซีเคร็ต</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>วิธีทำ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>พร็อกซีจะหยุดทำงานและผู้ใช้ทั้งหมดจะเข้าถึงไม่ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>ติดต่อเซิร์ฟเวอร์ไม่ได้ — ไม่สามารถใช้การตั้งค่าได้</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>ซีเคร็ตหลัก</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>ยังไม่ได้สร้าง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>สร้างซีเคร็ตใหม่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>สร้างซีเคร็ตใหม่หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>ลิงก์เชื่อมต่อที่มีอยู่ทั้งหมดจะใช้ไม่ได้ ผู้ใช้จะต้องได้รับลิงก์ใหม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>โฮสต์สาธารณะ / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>เว้นว่างไว้เพื่อใช้ IP ของเซิร์ฟเวอร์โดยอัตโนมัติ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>จะบันทึกเป็น %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ ค่านี้จะใช้แทน IP ของเซิร์ฟเวอร์ในลิงก์เชื่อมต่อ ตรวจสอบว่าโฮสต์/โดเมนนี้ชี้มายังเซิร์ฟเวอร์ของคุณ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>พอร์ตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS อาจไม่ทำงานบนพอร์ตอื่นนอกจาก 443</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>เลือกช่องที่โปรโมตด้วย %1 แท็กคืออักขระฐานสิบหก 32 ตัวจากข้อความของบอท หรือเว้นว่างไว้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>แท็กช่องที่โปรโมต (ไม่บังคับ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>อักขระฐานสิบหก 32 ตัวจาก %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>แท็กพร็อกซีต้องเป็นอักขระฐานสิบหก 32 ตัวพอดี (0-9, A-F)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>แท็กพร็อกซีต้องเป็นอักขระฐานสิบหก 32 ตัวพอดี (0-9, A-F) เว้นว่างไว้หากไม่ใช้</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>รับแท็กจาก</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>โหมดทรานสปอร์ต</translation>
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
        <translation>MTProto มาตรฐาน</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>โดเมน FakeTLS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>โดเมนจะถูกเข้ารหัสไว้ในซีเคร็ตของไคลเอนต์ FakeTLS (ee + base_secret + hex(domain)) โดเมนต้องรองรับ HTTPS / TLS 1.3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ การเปลี่ยนโดเมนจะทำให้ลิงก์เชื่อมต่อ FakeTLS ที่ออกไปก่อนหน้าทั้งหมดใช้ไม่ได้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>ซีเคร็ตเพิ่มเติม</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>เพิ่มซีเคร็ตเพื่อย้ายระบบทีละขั้นโดยไม่ตัดการเชื่อมต่อผู้ใช้เดิม</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>ลิงก์เว็บ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>ลิงก์แอป</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>เพิ่มซีเคร็ตเพิ่มเติม</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>โหมดเวิร์กเกอร์</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>ในโหมด FakeTLS จำนวนเวิร์กเกอร์จะตั้งเป็น 0 โดยอัตโนมัติ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>จำนวนเวิร์กเกอร์</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>IP ภายใน</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>การวินิจฉัย</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>รีเฟรชการวินิจฉัย</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>เข้าถึงพอร์ตสาธารณะได้</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>เข้าถึงต้นทาง Telegram ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>ไคลเอนต์ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>รีเฟรชการกำหนดค่าล่าสุด</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>ปลายทางสถิติ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>กำลังรีเฟรช…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>แตะ ↻ เพื่อรีเฟรชการวินิจฉัย</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>หากเปลี่ยนการตั้งค่า ลิงก์เชื่อมต่อพร็อกซีจะเปลี่ยนไป และลิงก์เดิมจะใช้ไม่ได้</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>การตั้งค่า MTProxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต เชื่อมต่ออินเทอร์เน็ตเพื่อเปลี่ยนการตั้งค่า MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy เริ่มทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy หยุดทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>ติดตั้ง MTProxy ก่อน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>ลิงก์เชื่อมต่อ MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>ลบ MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>เปิดใช้ MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>เปิดใช้ MTProxy เพื่อแก้ไขการตั้งค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>บันทึกซีเคร็ตใหม่แล้ว จะมีผลเมื่อเริ่ม MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>เซิร์ฟเวอร์อยู่หลัง NAT / Docker bridge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>เปิดใช้หากเซิร์ฟเวอร์เข้าถึงจากอินเทอร์เน็ตโดยตรงไม่ได้ เช่น Docker หรือเครือข่ายส่วนตัว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>IP ภายนอก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>IP ภายนอกของ NAT: ป้อนที่อยู่ IPv4 ที่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>หากต้องการเมานต์โฟลเดอร์ SFTP ระยะไกลเป็นไดรฟ์ในเครื่อง ให้ทำตามขั้นตอนต่อไปนี้: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. ติดตั้ง WinFsp เวอร์ชันล่าสุด&lt;br&gt;2. ติดตั้ง SSHFS-Win เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. ติดตั้ง macFUSE เวอร์ชันล่าสุด&lt;br&gt;2. ติดตั้ง SSHFS เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>ไม่ได้เมานต์โฟลเดอร์: ไม่ได้เชื่อถือคีย์ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>อัปเดตการตั้งค่าสำเร็จ</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>การตั้งค่า SFTP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>เมานต์โฟลเดอร์บนอุปกรณ์</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>คำแนะนำโดยละเอียด</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>พอร์ตต้องอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>อัปเดตการตั้งค่าสำเร็จ</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>การตั้งค่า SOCKS5</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>เปลี่ยนการตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>รหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>การตั้งค่าถูกล็อก: การเชื่อมต่อหมดเวลา (รหัสข้อผิดพลาด %1) เปิดหน้านี้อีกครั้งเพื่อลองใหม่</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต เชื่อมต่ออินเทอร์เน็ตเพื่อเปลี่ยนการตั้งค่า TProxy</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>ป้อนอีเมลที่ถูกต้องสำหรับใบรับรอง TLS</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy เริ่มทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy หยุดทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>การตั้งค่า TProxy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>อ่านเพิ่มเติมเกี่ยวกับพร็อกซี WEB ของ Telegram</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>ใช้ลิงก์พร็อกซี WEB ของ Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>ตั้งชื่อโฮสต์ก่อน</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>ลิงก์เชื่อมต่อ Telegram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>ลิงก์พร็อกซี WEB ของ TProxy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>หรือป้อนรายละเอียดพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>ซีเคร็ต</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>วิธีทำ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>ต้องใช้ไคลเอนต์ Telegram ที่รองรับ WEB (เวอร์ชันทดลองบน Desktop) ลิงก์ MTProxy แบบเดิมจะใช้ไม่ได้</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>ลบ TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>พร็อกซีจะหยุดทำงานและผู้ใช้ทั้งหมดจะเข้าถึงไม่ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>เปิดใช้ TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>เปิดใช้ TProxy เพื่อแก้ไขการตั้งค่า</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>ติดต่อเซิร์ฟเวอร์ไม่ได้ — ไม่สามารถใช้การตั้งค่าได้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>ชื่อโฮสต์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>จะบันทึกเป็น %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>จำเป็นต้องระบุ ชี้ระเบียน DNS A มายังเซิร์ฟเวอร์นี้ และอย่าวาง CDN ไว้ด้านหน้า</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>อีเมล ACME</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy ใช้เพื่อออกใบรับรอง Let&apos;s Encrypt</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>โหมดการนำส่ง</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>เวิร์กเกอร์ MTProxy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>การตั้งค่า Telemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>ไม่มีการเชื่อมต่ออินเทอร์เน็ต เชื่อมต่ออินเทอร์เน็ตเพื่อเปลี่ยนการตั้งค่า Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt เริ่มทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt หยุดทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>ติดตั้ง Telemt ก่อน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>ลิงก์เชื่อมต่อ Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>ลบ Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>เปิดใช้ Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>เปิดใช้ Telemt เพื่อแก้ไขการตั้งค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>บันทึกซีเคร็ตใหม่แล้ว จะมีผลเมื่อเริ่ม Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>ตั้ง IP สาธารณะด้วยตนเอง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>โดยค่าเริ่มต้น พร็อกซีจะตรวจหา IP สาธารณะเอง เปิดใช้เพื่อกำหนดเอง เช่น เมื่อเซิร์ฟเวอร์อยู่หลัง NAT / Docker bridge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>IP สาธารณะ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>IP สาธารณะ: ป้อนที่อยู่ IPv4 ที่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>อัปเดตการตั้งค่าสำเร็จ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>การตั้งค่าเว็บไซต์ Tor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>ที่อยู่เว็บไซต์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>ใช้ &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; เพื่อเปิดที่อยู่นี้</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>หลังจากสร้างเว็บไซต์ onion แล้ว เครือข่าย Tor จะใช้เวลาสองสามนาทีจึงจะใช้งานได้</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>เมื่อกำหนดค่า WordPress ให้ตั้งที่อยู่ onion นี้เป็นโดเมน</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>แอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>ข่าวสารและการแจ้งเตือน</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>ข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>เกี่ยวกับ VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>คอนโซลนักพัฒนา</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>ปิดแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>คุณใช้ VadevodIVE เวอร์ชันล่าสุดอยู่แล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>ตรวจหาอัปเดตไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>สนับสนุน Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane เป็นแอปพลิเคชันฟรีและโอเพนซอร์ส หากชอบ คุณสามารถสนับสนุนนักพัฒนาได้</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>ช่องทางติดต่อ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>กลุ่ม Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>เพื่อพูดคุยเรื่องฟีเจอร์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>บอทฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>เพื่อขอความช่วยเหลือเกี่ยวกับแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>สำหรับรีวิวและรายงานข้อบกพร่อง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>ดูซอร์สโค้ด</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>เยี่ยมชมเว็บไซต์ทางการ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>คัดลอกเวอร์ชัน</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>กำลังตรวจสอบ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>ไม่สามารถเปลี่ยนตำแหน่งเซิร์ฟเวอร์ระหว่างที่กำลังเชื่อมต่อได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>ไม่สามารถเปลี่ยนตำแหน่งเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>คุณมีตำแหน่งที่ตั้งในรายการโปรดครบ %1 แห่งแล้ว โปรดนำออกหนึ่งแห่ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>ข้อมูลบริการ</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>การสมัครสมาชิกหมดอายุแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>การสมัครสมาชิกใกล้หมดอายุ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>ต่ออายุการสมัครสมาชิก</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>ไม่สามารถยกเลิกการเชื่อมโยงอุปกรณ์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>ไม่สามารถยกเลิกการเชื่อมโยงอุปกรณ์ขณะพร็อกซีในเครื่องทำงานอยู่ได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>ต้องการยกเลิกการเชื่อมโยงอุปกรณ์นี้ใช่หรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>โหลดการกำหนดค่า API ใหม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>อุปกรณ์จะถูกยกเลิกการเชื่อมโยงจากการสมัครสมาชิกของคุณ คุณเชื่อมต่ออีกครั้งได้ทุกเมื่อโดยกด &quot;%1&quot; ในการตั้งค่าการสมัครสมาชิกบนอุปกรณ์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>อุปกรณ์ที่ใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>จัดการอุปกรณ์ที่เชื่อมต่ออยู่</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>คุณหาตัวระบุได้ในแท็บฝ่ายสนับสนุน หรือสำหรับแอปเวอร์ชันเก่า ให้แตะ &apos;+&apos; แล้วแตะจุดสามจุดที่ด้านบนของหน้า</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (อุปกรณ์นี้)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>แท็กฝ่ายสนับสนุน: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>อัปเดตล่าสุด: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>วิธีเชื่อมต่อบนอุปกรณ์อื่น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>คู่มือการตั้งค่าบนเว็บไซต์ Corvane</translation>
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
        <translation>เราเตอร์</translation>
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
        <translation>บันทึกการกำหนดค่า VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>ไฟล์การกำหนดค่า (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>บันทึกไฟล์การกำหนดค่าแล้ว</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>เพิกถอนการกำหนดค่าแล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>สร้างไฟล์การกำหนดค่า %1 ใหม่หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>ไฟล์การกำหนดค่าเดิมจะใช้ไม่ได้อีก และจะไม่สามารถใช้เชื่อมต่อได้</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>เพิกถอนไฟล์การกำหนดค่า %1 ปัจจุบันหรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>คุณมีตำแหน่งที่ตั้งในรายการโปรดครบ %1 แห่งแล้ว โปรดนำออกหนึ่งแห่ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>ไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>สำหรับตั้งค่าเราเตอร์หรือแอป CorvaneWG</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>มีการกำหนดค่าใหม่สำหรับบางตำแหน่งที่ตั้ง เราแนะนำให้อัปเดตไฟล์</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>มีอัปเดต</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>ดาวน์โหลดไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>ตัวเลือกไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>ไฟล์การกำหนดค่า %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>สร้างไฟล์การกำหนดค่าใหม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>ไฟล์ที่สร้างไว้ก่อนหน้าจะใช้ไม่ได้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>เพิกถอนไฟล์การกำหนดค่าปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>เซิร์ฟเวอร์อื่นใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>กำลังทำงาน: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>โหลดการกำหนดค่า API ใหม่หรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>ไม่สามารถโหลดการกำหนดค่า API ใหม่ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>ต้องการยกเลิกการเชื่อมโยงอุปกรณ์นี้ใช่หรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>โหลดการกำหนดค่า API ใหม่</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>อุปกรณ์จะถูกยกเลิกการเชื่อมโยงจากการสมัครสมาชิกของคุณ คุณเชื่อมต่ออีกครั้งได้ทุกเมื่อโดยกด &quot;%1&quot; ในการตั้งค่าการสมัครสมาชิกบนอุปกรณ์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>ไม่สามารถยกเลิกการเชื่อมโยงอุปกรณ์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>ไม่สามารถยกเลิกการเชื่อมโยงอุปกรณ์ขณะพร็อกซีในเครื่องทำงานอยู่ได้</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>ลบออกจากแอปพลิเคชันหรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>ไม่สามารถลบเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>ไม่สามารถลบเซิร์ฟเวอร์ขณะพร็อกซีในเครื่องทำงานอยู่ได้</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>การสมัครสมาชิกหมดอายุแล้ว</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>การสมัครสมาชิกใกล้หมดอายุ</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>ต่ออายุการสมัครสมาชิก</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>สถานะการสมัครสมาชิก</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>ใช้ได้ถึง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>การเชื่อมต่อที่ใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>มีการอัปเดตการกำหนดค่าสำหรับบางประเทศ ดาวน์โหลดและติดตั้งไฟล์การกำหนดค่าที่อัปเดตแล้ว</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>พร็อกซีในเครื่อง</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>คีย์การสมัครสมาชิก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>สำหรับเชื่อมต่อบนอุปกรณ์อื่น</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>ไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>จัดการไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>อุปกรณ์ที่ใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>จัดการอุปกรณ์ที่เชื่อมต่ออยู่</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>วิธีเชื่อมต่อบนอุปกรณ์อื่น</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>ยกเลิกการเชื่อมโยงอุปกรณ์นี้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>ลบออกจากแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>บันทึกการกำหนดค่า VadevodIVE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>ไฟล์การกำหนดค่า (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>บันทึกไฟล์การกำหนดค่าแล้ว</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>คีย์การเชื่อมต่อ %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>คัดลอกคีย์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>บันทึกคีย์เป็นไฟล์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>แสดงข้อความคีย์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>คีย์การสมัครสมาชิก %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>หากต้องการอ่านรหัส QR ในแอป Corvane ให้แตะ + ในเมนูหลัก → &apos;รหัส QR&apos;</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>ผู้เชี่ยวชาญฝ่ายสนับสนุนทางเทคนิคของเราพร้อมช่วยเหลือคุณตลอดเวลา</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>อีเมลเรื่องการชำระเงินและคำสั่งซื้อ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>เว็บไซต์</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>แท็กฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>ไม่สามารถเปลี่ยนการตั้งค่าการแยกอุโมงค์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>แยกอุโมงค์ตามแอป</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>ผ่าน VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>โดยตรง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>แอปในรายการจะไม่ใช้ VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>เฉพาะแอปในรายการเท่านั้นที่จะใช้ VPN</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>ลบ %1 หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>ชื่อแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>แอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>เริ่มอัตโนมัติ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>เปิดแอปพลิเคชันทุกครั้งที่อุปกรณ์เริ่มทำงาน</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>เชื่อมต่ออัตโนมัติ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>เชื่อมต่อ VPN เมื่อเปิดแอป</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>เริ่มแบบย่อหน้าต่าง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>เปิดแอปพลิเคชันแบบย่อหน้าต่าง (ใช้ได้เมื่อเปิดตัวเลือกเริ่มอัตโนมัติ)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>การแจ้งเตือนข่าวสาร</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>แสดงไอคอนแจ้งเตือนเมื่อมีข่าวที่ยังไม่ได้อ่าน</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>ตรวจหาอัปเดตอัตโนมัติ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>ตรวจหาแอปเวอร์ชันใหม่เมื่อเริ่มทำงาน</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>การบันทึกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>เปิดใช้อยู่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>ปิดใช้อยู่</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>รีเซ็ตการตั้งค่าและลบข้อมูลทั้งหมดออกจากแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>รีเซ็ตการตั้งค่าและลบข้อมูลทั้งหมดออกจากแอปพลิเคชันหรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>การตั้งค่าทั้งหมดจะกลับเป็นค่าเริ่มต้น บริการ VadevodIVE ที่ติดตั้งไว้ทั้งหมดจะยังคงอยู่บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>ไม่สามารถรีเซ็ตการตั้งค่าขณะเชื่อมต่ออยู่ได้</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>ไฟล์ข้อมูลสำรอง (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>บันทึกไฟล์ข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>บันทึกไฟล์ข้อมูลสำรองแล้ว</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>เปิดไฟล์ข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>นำเข้าการตั้งค่าจากไฟล์ข้อมูลสำรองหรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>การตั้งค่าปัจจุบันทั้งหมดจะถูกรีเซ็ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>ไม่สามารถกู้คืนการตั้งค่าจากข้อมูลสำรองขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>สำรองการกำหนดค่าของคุณ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>คุณบันทึกการตั้งค่าเป็นไฟล์ข้อมูลสำรองได้ เพื่อกู้คืนเมื่อติดตั้งแอปพลิเคชันครั้งถัดไป</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>ข้อมูลสำรองจะมีรหัสผ่านและคีย์ส่วนตัวของเซิร์ฟเวอร์ทั้งหมดที่เพิ่มใน VadevodIVE โปรดเก็บข้อมูลนี้ไว้ในที่ปลอดภัย</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>สร้างข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>กู้คืนจากข้อมูลสำรอง</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>ใช้ CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>หากติดตั้ง CorvaneDNS บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>เซิร์ฟเวอร์ DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>เมื่อไม่ได้ใช้หรือไม่ได้ติดตั้ง CorvaneDNS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>แยกอุโมงค์ตามเว็บไซต์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>เลือกได้ว่าจะเข้าเว็บไซต์ใดผ่าน VPN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>บล็อกการเชื่อมต่อเครือข่ายที่ไม่ผ่าน VPN</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>DNS หลักต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>บันทึกการตั้งค่าแล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>คืนค่า DNS เป็นค่าเริ่มต้นหรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>รีเซ็ตการตั้งค่าแล้ว</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>เซิร์ฟเวอร์เริ่มต้นไม่รองรับ DNS ที่กำหนดเอง</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>เซิร์ฟเวอร์ DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>หากไม่ได้ใช้หรือไม่ได้ติดตั้ง CorvaneDNS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>DNS หลัก</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>DNS สำรอง</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>บันทึก</translation>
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
        <translation>ไม่สามารถเปลี่ยนการตั้งค่า KillSwitch ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>เปิดใช้เพื่อให้ทราฟฟิกเครือข่ายผ่านอุโมงค์ VPN ที่ปลอดภัยเสมอ ป้องกันไม่ให้ IP และคำขอ DNS ของคุณรั่วไหลหากการเชื่อมต่อหลุด</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>KillSwitch แบบอ่อน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>บล็อกการเข้าถึงอินเทอร์เน็ตหาก VPN ตัดการเชื่อมต่อโดยไม่คาดคิด</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>ข้อยกเว้น DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>เซิร์ฟเวอร์ DNS ในรายการนี้จะยังเข้าถึงได้เมื่อ KillSwitch ทำงานอยู่</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>ไฟล์ที่อยู่ (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>เปิดไฟล์ที่อยู่</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>บันทึกที่อยู่</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>ข้อยกเว้น DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>เซิร์ฟเวอร์ DNS ในรายการนี้จะยังเข้าถึงได้เมื่อ KillSwitch ทำงานอยู่</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>ลบ %1 หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>ที่อยู่ IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>นำเข้า / ส่งออกที่อยู่</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>เพิ่มที่อยู่ที่นำเข้าต่อจากรายการเดิม</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>แทนที่รายการที่อยู่</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>บันทึกรายการที่อยู่</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>ต้องระบุพอร์ต</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>พอร์ตต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>พอร์ต %1 ถูกใช้อยู่บนอุปกรณ์นี้แล้ว โปรดเลือกพอร์ตอื่น</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>บันทึกพอร์ตแล้ว: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>พร็อกซีในเครื่องใช้ได้เฉพาะกับ Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>ไม่สามารถระบุเซิร์ฟเวอร์ปัจจุบันได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>พร็อกซีในเครื่องเปิดใช้สำหรับเซิร์ฟเวอร์อื่นอยู่แล้ว</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>เปิดใช้พร็อกซีในเครื่องไม่สำเร็จ ตรวจสอบพอร์ต (%1-%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>พร็อกซีในเครื่องหยุดทำงานแล้ว</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>พอร์ต %1 ถูกใช้อยู่ — เลือกพอร์ตว่าง %2 แทน</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN ปิดอยู่ พร็อกซีในเครื่องทำงานที่: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>พร็อกซีในเครื่องทำงานที่: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>พร็อกซีในเครื่อง</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>แอปพลิเคชันบางตัว เช่น ส่วนขยายเบราว์เซอร์ สามารถใช้บริการ Premium ผ่านพร็อกซีนี้แทน VPN ได้ ใช้งาน VPN หรือพร็อกซีในเครื่องได้ทีละอย่างเท่านั้น</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>พร็อกซีในเครื่องทำงานอยู่สำหรับ &quot;%1&quot; แล้ว ปิดที่นั่นก่อนเพื่อใช้กับเซิร์ฟเวอร์นี้</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>ดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>ที่อยู่และพอร์ต</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>คัดลอกแล้ว: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>ไฟล์ล็อก (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>บันทึกไฟล์ล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>บันทึกล็อกไม่สำเร็จ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>แอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>อุโมงค์</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>ยังไม่มีล็อก</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>ไฟล์บีบอัด (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>ล้างล็อกทั้งหมดหรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>ล็อกของแอปและอุโมงค์จะถูกลบออกจากอุปกรณ์และกู้คืนไม่ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>ล้างล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>บันทึกไฟล์ล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>บันทึกล็อกไม่สำเร็จ โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>การบันทึกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>ล็อกช่วยให้ฝ่ายสนับสนุนหาสาเหตุของปัญหาได้</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>บันทึกล็อก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>การบันทึกจะปิดหลังจาก 14 วันและล็อกจะถูกลบ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>อุโมงค์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>เหตุการณ์การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>แอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>เหตุการณ์ของแอป</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>บันทึกล็อกทั้งหมด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>ไฟล์ .zip ที่มีล็อกทั้งสองแบบ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>ล้างล็อกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>ข่าวสารและการแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>ไม่สามารถรีบูตเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>เพิ่มคอนเทนเนอร์ที่ติดตั้งทั้งหมดลงในแอปพลิเคชันแล้ว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>ไม่พบคอนเทนเนอร์ที่ติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>การอัปเดตบางอย่าง เช่น เคอร์เนลใหม่ จะมีผลหลังรีบูตเท่านั้น ต้องการรีบูตเซิร์ฟเวอร์ตอนนี้หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>ไว้ภายหลัง</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>ตรวจหาบริการ Corvane ที่เคยติดตั้งไว้บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>เพิ่มลงในแอปพลิเคชันหากยังไม่แสดง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>อัปเดตแพ็กเกจเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>ติดตั้งอัปเดตระบบด้วยตัวจัดการแพ็กเกจของดิสทริบิวชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>ต้องการอัปเดตแพ็กเกจบนเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>การอัปเดตอาจใช้เวลาหลายนาที บริการ Corvane บนเซิร์ฟเวอร์อาจรีสตาร์ตชั่วครู่ เซิร์ฟเวอร์จะไม่ถูกรีบูต</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>กำลังอัปเดตแพ็กเกจบน %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>อาจใช้เวลาหลายนาที</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>รีบูตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>ต้องการรีบูตเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>การรีบูตอาจใช้เวลาประมาณ 30 วินาที ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>ลบเซิร์ฟเวอร์ออกจากแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>ต้องการลบเซิร์ฟเวอร์ออกจากแอปพลิเคชันหรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>บริการ VadevodIVE ที่ติดตั้งไว้ทั้งหมดจะยังคงอยู่บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>ไม่สามารถลบเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>ล้างซอฟต์แวร์ Corvane ออกจากเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>ต้องการล้างซอฟต์แวร์ Corvane ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>ไม่สามารถล้างซอฟต์แวร์ Corvane ออกจากเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>ลืมคีย์เซิร์ฟเวอร์ที่บันทึกไว้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>เฉพาะเมื่อสร้างเซิร์ฟเวอร์ใหม่หรือเปลี่ยนคีย์ SSH ของเซิร์ฟเวอร์แล้วเท่านั้น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>ต้องการลืมคีย์เซิร์ฟเวอร์ที่บันทึกไว้ใช่หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>คีย์ที่เซิร์ฟเวอร์แสดงเมื่อเชื่อมต่อครั้งถัดไปจะได้รับความเชื่อถือและถูกบันทึก ทำเช่นนี้เฉพาะเมื่อคุณทราบว่าเหตุใดคีย์ของเซิร์ฟเวอร์จึงเปลี่ยน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>ลืม</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>โปรโตคอล</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>การจัดการ</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>การตั้งค่า %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>ไม่รองรับโปรโตคอลนี้อีกต่อไป</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 ล้าสมัยและไม่มีการปรับปรุงความปลอดภัยล่าสุด แต่จะยังใช้งานได้ต่อไป ขอแนะนำให้ย้ายไปใช้ CorvaneWG 3.1 โดยติดตั้งคอนเทนเนอร์ใหม่บนเซิร์ฟเวอร์เพื่อความปลอดภัยที่ดีกว่า</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>การตั้งค่าการเชื่อมต่อ %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>คลิกปุ่ม &quot;เชื่อมต่อ&quot; เพื่อสร้างการกำหนดค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>การตั้งค่าเซิร์ฟเวอร์ %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>ล้างโปรไฟล์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>ล้างโปรไฟล์ %1 หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>การกำหนดค่าการเชื่อมต่อจะถูกลบเฉพาะบนอุปกรณ์นี้</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>ไม่สามารถล้างโปรไฟล์ %1 ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>ลบ %1 ออกจากเซิร์ฟเวอร์หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>ไม่สามารถลบคอนเทนเนอร์ที่ใช้งานอยู่ได้</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>ไฟล์เว็บไซต์ (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>ไม่สามารถเปลี่ยนการตั้งค่าการแยกอุโมงค์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>เซิร์ฟเวอร์เริ่มต้นไม่รองรับการแยกอุโมงค์</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>เปิดไฟล์เว็บไซต์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>บันทึกเว็บไซต์</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>แยกอุโมงค์</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>ผ่าน VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>โดยตรง</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>ที่อยู่ต่าง ๆ ในรายการจะเข้าถึงโดยไม่ผ่าน VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>เฉพาะเว็บไซต์ในรายการนี้เท่านั้นที่จะเข้าถึงผ่าน VPN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>ลบ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>ลบ %1 หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>เว็บไซต์หรือ IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>ตัวเลือกเพิ่มเติม</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>เพิ่มเว็บไซต์ที่นำเข้าต่อจากรายการเดิม</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>แทนที่รายการเว็บไซต์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>บันทึกรายการเว็บไซต์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>ล้างรายการเว็บไซต์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>ล้างรายการเว็บไซต์หรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>เว็บไซต์ทั้งหมดจะถูกลบออกจากรายการ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>ฟีเจอร์ฟรี</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>เริ่มทดลองใช้ฟรี %n วัน</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>สมัครสมาชิก — %1 สำหรับ %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>ทดลองใช้ฟรี %n วัน</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>เปลี่ยนแพ็กเกจ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>ฟีเจอร์ Premium</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>VPN โดย Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>เลือกบริการ VPN ที่เหมาะกับคุณ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>ป้อนอีเมลที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>เพื่อจัดการการสมัครสมาชิก</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>เราจะสร้างบัญชีสำหรับการทดลองใช้ของคุณ และส่งข้อมูลสำคัญเกี่ยวกับการสมัครสมาชิกไปยังอีเมลนี้</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>เปิดไฟล์ข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>ไฟล์ข้อมูลสำรอง (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>เปิดไฟล์การกำหนดค่า</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>ไฟล์การกำหนดค่า (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>ไฟล์ล็อก (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>บันทึกไฟล์ล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>วางคีย์ เพิ่มไฟล์การกำหนดค่า หรือสแกนรหัส QR</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>วางคีย์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>วาง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>ตัวเลือกการเชื่อมต่ออื่น</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>VPN โดย Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>วิธีที่ง่ายที่สุดในการเชื่อมต่อ VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>VPN บนเซิร์ฟเวอร์ของคุณเอง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>ตั้งค่า Corvane VPN บนเซิร์ฟเวอร์ของคุณเอง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>กู้คืนจากข้อมูลสำรอง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>ไฟล์การตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>รหัส QR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>ฉันยังไม่มีอะไรเลย</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>เว็บไซต์ Corvane</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>เปิดใช้การบันทึกล็อก</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>ส่งออกล็อกของไคลเอนต์</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>แท็กฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>ชื่อเข้าสู่ระบบต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>รหัสผ่าน/คีย์ส่วนตัวต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>กำหนดค่าเซิร์ฟเวอร์ของคุณ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>คุณต้องมีข้อมูลเข้าสู่ระบบของเซิร์ฟเวอร์ ป้อน IP และรหัสผ่านของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์ [:พอร์ต]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>ชื่อผู้ใช้ SSH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>รหัสผ่านหรือคีย์ส่วนตัว SSH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>ข้อกำหนดของคีย์ SSH: รองรับคีย์ประเภท ED25519 และ RSA ในรูปแบบ PEM วางคีย์ส่วนตัวรวมทั้งบรรทัด BEGIN/END หากคีย์ใช้ไม่ได้ ให้สร้างคีย์ที่เข้ากันได้ใหม่</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>ยังไม่มีเซิร์ฟเวอร์ใช่ไหม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - เซิร์ฟเวอร์ VPN ที่ไม่ต้องตั้งค่าซับซ้อน</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>วิธีตั้งเซิร์ฟเวอร์ VPN ของคุณเอง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>แหล่งข้อมูลการเชื่อมต่อ และคำแนะนำทีละขั้นตอนในการซื้อ VPS</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>ข้อมูลทั้งหมดที่คุณป้อนจะถูกเก็บเป็นความลับอย่างเคร่งครัด และจะไม่ถูกแชร์หรือเปิดเผยต่อ Corvane หรือบุคคลที่สามใด ๆ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>เลือกประเภทการติดตั้ง</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>เลือกโปรโตคอล VPN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>ข้ามการตั้งค่า</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>โดยปกติใช้เวลาไม่เกิน 5 นาที</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>เพิ่มเซิร์ฟเวอร์นี้ลงในแอปพลิเคชันแล้ว</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane ตรวจพบว่าขณะนี้เซิร์ฟเวอร์ของคุณกำลังติดตั้งซอฟต์แวร์อื่นอยู่ การติดตั้ง Corvane จะหยุดชั่วคราวจนกว่าเซิร์ฟเวอร์จะติดตั้งซอฟต์แวร์อื่นเสร็จ</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>กำลังติดตั้ง</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>ยกเลิกการติดตั้ง</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>ป้อนอีเมลที่ถูกต้องสำหรับใบรับรอง TLS</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>พอร์ตต้องอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>กำลังติดตั้ง %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>รายละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>โปรโตคอลเครือข่าย</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>ชื่อโฮสต์</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>จะบันทึกเป็น %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>อีเมล ACME</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>ต้องมีระเบียน DNS A และพอร์ต 443 (HTTPS) และ 80 (ACME) ที่ว่างและเข้าถึงได้จากอินเทอร์เน็ต หากพอร์ตใดไม่ว่างหรือถูกบล็อก พร็อกซีจะไม่ทำงาน ลิงก์ MTProxy ของ Telegram แบบเดิมจะใช้ไม่ได้</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>ติดตั้ง</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>โปรโตคอล VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>เลือกโปรโตคอลที่สำคัญที่สุดสำหรับคุณ ภายหลังคุณติดตั้งโปรโตคอลอื่นและบริการเพิ่มเติม เช่น พร็อกซี DNS และ SFTP ได้</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>หันกล้องไปที่รหัส QR และค้างไว้สองสามวินาที </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>มาเริ่มกันเลย</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>คีย์การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>บรรทัดที่ขึ้นต้นด้วย vpn://...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>คีย์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>วาง</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>การเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>ย่อเนื้อหา</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>แสดงเนื้อหา</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>เปิดใช้การอำพราง WireGuard อาจมีประโยชน์หากผู้ให้บริการของคุณบล็อก WireGuard</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>ใช้รหัสการเชื่อมต่อจากแหล่งที่เชื่อถือได้เท่านั้น รหัสจากแหล่งสาธารณะอาจถูกสร้างขึ้นเพื่อดักข้อมูลของคุณ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>วันที่สร้าง: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>แฮนด์เชคล่าสุด: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>ข้อมูลที่ได้รับ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>ข้อมูลที่ส่ง: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>IP ที่อนุญาต: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>เพิกถอน</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>ชื่อไคลเอนต์</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>ช่องนี้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>สำหรับแอป VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>บันทึกการกำหนดค่า VadevodIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>รูปแบบดั้งเดิมของ OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>บันทึกการกำหนดค่า OpenVPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>รูปแบบดั้งเดิมของ WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>บันทึกการกำหนดค่า WireGuard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>รูปแบบดั้งเดิมของ CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>บันทึกการกำหนดค่า CorvaneWG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>รูปแบบดั้งเดิมของ XRay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>บันทึกการกำหนดค่า XRay</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>เพิกถอนการกำหนดค่าของผู้ใช้ - %1 หรือไม่</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>ผู้ใช้จะไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ของคุณได้อีก</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>การเชื่อมต่อกับ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>ไฟล์การตั้งค่าการเชื่อมต่อกับ %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>เพิกถอนการกำหนดค่าแล้ว</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>แชร์การเข้าถึง VPN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>แชร์การเข้าถึง VPN โดยไม่ให้สิทธิ์จัดการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>ไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>โปรโตคอล</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>รูปแบบการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>แชร์สิทธิ์เข้าถึงเซิร์ฟเวอร์และ VPN แบบเต็ม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>ใช้กับอุปกรณ์ของคุณเอง หรือแชร์กับผู้ที่คุณไว้ใจให้จัดการเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>บันทึกการกำหนดค่า VadevodIVE</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>ไฟล์การกำหนดค่า (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>คัดลอกสตริงการกำหนดค่า</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>แสดงการตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>หากต้องการอ่านรหัส QR ในแอป Corvane ให้แตะ + ในเมนูหลัก → &apos;รหัส QR&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>การกำหนดค่านี้ใหญ่เกินไปสำหรับรหัส QR ให้แชร์ไฟล์หรือคัดลอกการตั้งค่าการเชื่อมต่อแทน</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>การเข้าถึง %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>ไฟล์การตั้งค่าการเข้าถึง %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>สิทธิ์เข้าถึงเซิร์ฟเวอร์และ VPN แบบเต็ม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>เราแนะนำให้ใช้สิทธิ์เข้าถึงเซิร์ฟเวอร์แบบเต็มกับอุปกรณ์อื่นของคุณเองเท่านั้น
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>หากแชร์สิทธิ์แบบเต็มกับผู้อื่น พวกเขาจะลบและเพิ่มโปรโตคอลและบริการบนเซิร์ฟเวอร์ได้ ซึ่งอาจทำให้ VPN ทำงานผิดพลาดสำหรับผู้ใช้ทุกคน </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>ต้องการลืมคีย์เซิร์ฟเวอร์ที่บันทึกไว้ใช่หรือไม่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>ลืม</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>ปิดการบันทึกล็อกหลังจาก 14 วัน และลบไฟล์ล็อกแล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>กู้คืนการตั้งค่าจากไฟล์ข้อมูลสำรองแล้ว</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>เปิดใช้การบันทึกล็อกอยู่ จะปิดเองหลังจาก 14 วัน แล้วไฟล์ล็อกทั้งหมดจะถูกลบ</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>เสร็จแล้ว ติดตั้งอัปเดต</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>ดาวน์โหลดอัปเดตไม่สำเร็จ ดาวน์โหลดด้วยตนเองจาก %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>มีเวอร์ชันใหม่</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>ยังไม่มีบันทึกประจำรุ่น</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>ปรับปรุง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>แก้ไขแล้ว</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>กำลังดาวน์โหลดอัปเดต...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>ติดตั้งอัปเดต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>อัปเดตแอป</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>วลีรหัสผ่านของคีย์ส่วนตัว</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>ไม่สามารถเปลี่ยนการตั้งค่าขณะเชื่อมต่ออยู่ได้</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>บันทึกการตั้งค่าหรือไม่</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>จะเปลี่ยนเฉพาะการตั้งค่าสำหรับอุปกรณ์นี้</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>รหัสข้อผิดพลาด: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (เวอร์ชัน 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (เวอร์ชัน 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (เวอร์ชัน 1.5)</translation>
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
        <translation>REALITY เป็นโปรโตคอลล้ำสมัยที่พัฒนาโดยผู้สร้าง XRay ออกแบบมาเพื่อรับมือกับการเซ็นเซอร์อินเทอร์เน็ตที่เข้มงวดโดยเฉพาะ REALITY ระบุระบบเซ็นเซอร์ได้ระหว่างแฮนด์เชค TLS และส่งทราฟฟิกที่น่าสงสัยต่อไปยังเว็บไซต์จริง เช่น www.wikipedia.org อย่างแนบเนียน พร้อมแสดงใบรับรอง TLS ของจริง ทำให้ทราฟฟิก VPN กลมกลืนกับทราฟฟิกเว็บทั่วไปโดยไม่ต้องกำหนดค่าพิเศษ
ต่างจากโปรโตคอลรุ่นเก่าอย่าง VMess, VLESS และ XTLS-Vision ตรงที่ REALITY มีกลไกแยก &quot;มิตรหรือศัตรู&quot; ในตัว ช่วยป้องกัน DPI และวิธีวิเคราะห์ทราฟฟิกอื่น ๆ ได้อย่างมีประสิทธิภาพ

คุณสมบัติ:
* ทนต่อการตรวจสอบเชิงรุก (active probing) และการตรวจจับด้วย DPI
* ไม่ต้องกำหนดค่าพิเศษเพื่ออำพรางทราฟฟิก
* ได้ผลดีมากในภูมิภาคที่มีการเซ็นเซอร์เข้มงวด
* ใช้แบตเตอรี่น้อยมาก
* ทำงานผ่านโปรโตคอล TCP</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>จะติดตั้งโปรโตคอล CorvaneWG ซึ่งให้ความเร็วในการเชื่อมต่อสูงและทำงานได้เสถียรแม้ในสภาพเครือข่ายที่ยากที่สุด</translation>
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
        <translation>เว็บไซต์ในเครือข่าย Tor</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>บริการแชร์ไฟล์ SFTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ SOCKS5</translation>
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
        <translation>CorvaneWG เป็นโปรโตคอลพิเศษจาก Corvane ที่พัฒนาจาก WireGuard ให้ความเร็วในการเชื่อมต่อสูงและทำงานได้เสถียรแม้ในสภาพเครือข่ายที่ยากที่สุด</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - โปรโตคอล VPN ยอดนิยม ประสิทธิภาพสูง ความเร็วสูง และใช้พลังงานต่ำ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN เป็นโปรโตคอล VPN ที่นิยมที่สุด ปรับแต่งได้ยืดหยุ่น ใช้โปรโตคอลความปลอดภัยของตัวเองร่วมกับ SSL/TLS ในการแลกเปลี่ยนคีย์</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>ไม่รองรับโปรโตคอลนี้อีกต่อไป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - โปรโตคอลสมัยใหม่ที่เสถียร เร็วกว่าโปรโตคอลอื่นเล็กน้อย กู้การเชื่อมต่อคืนได้หลังสัญญาณหาย รองรับในตัวบน Android และ iOS เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay กับ REALITY อำพรางทราฟฟิก VPN ให้ดูเหมือนทราฟฟิกเว็บและป้องกันการตรวจสอบเชิงรุก ตรวจจับได้ยากมากและให้ความเร็วสูง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>ติดตั้งเว็บไซต์ WordPress บนเครือข่าย Tor ได้ในสองคลิก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>ใช้เซิร์ฟเวอร์ DNS ของคุณเองแทนเซิร์ฟเวอร์ปัจจุบัน เพื่อเพิ่มความเป็นส่วนตัว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>สร้างคลังไฟล์บนเซิร์ฟเวอร์ของคุณเพื่อจัดเก็บและถ่ายโอนไฟล์อย่างปลอดภัย</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ Telegram MTProto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>พร็อกซี Telegram MTProto (Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>พร็อกซี WEB ของ Telegram (tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN เป็นหนึ่งในโปรโตคอล VPN ที่นิยมและเชื่อถือได้มากที่สุด ใช้การเข้ารหัส SSL/TLS รองรับอุปกรณ์และระบบปฏิบัติการหลากหลาย และได้รับการพัฒนาอย่างต่อเนื่องจากชุมชนเพราะเป็นโอเพนซอร์ส ให้ความสมดุลที่ดีระหว่างความเร็วและความปลอดภัย แต่ระบบ DPI ตรวจจับได้ง่าย จึงมีโอกาสถูกบล็อก

คุณสมบัติ:
* ใช้ได้บนทุกแพลตฟอร์มของ VadevodIVE
* ใช้แบตเตอรี่ปกติบนอุปกรณ์มือถือ
* ปรับแต่งได้ยืดหยุ่นสำหรับอุปกรณ์และระบบปฏิบัติการต่าง ๆ
* ทำงานได้ทั้งผ่านโปรโตคอล TCP และ UDP</translation>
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
        <translation>WireGuard เป็นโปรโตคอล VPN สมัยใหม่ที่เรียบง่าย ให้การเชื่อมต่อที่เสถียรและประสิทธิภาพยอดเยี่ยมบนทุกอุปกรณ์ ใช้การตั้งค่าการเข้ารหัสแบบตายตัว จึงมีความหน่วงต่ำกว่าและถ่ายโอนข้อมูลได้เร็วกว่า OpenVPN อย่างไรก็ตาม ระบบ DPI ระบุ WireGuard ได้ง่ายจากลักษณะเฉพาะของแพ็กเก็ต จึงมีโอกาสถูกบล็อก

คุณสมบัติ:
* ใช้ได้บนทุกแพลตฟอร์มของ VadevodIVE
* ใช้พลังงานต่ำบนอุปกรณ์มือถือ
* แทบไม่ต้องกำหนดค่า
* ระบบ DPI ตรวจจับได้ง่าย (มีโอกาสถูกบล็อก)
* ทำงานผ่านโปรโตคอล UDP</translation>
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
        <translation>CorvaneWG เป็นโปรโตคอล VPN สมัยใหม่ที่พัฒนาจาก WireGuard ผสานสถาปัตยกรรมที่เรียบง่ายเข้ากับประสิทธิภาพสูงบนทุกอุปกรณ์ แก้จุดอ่อนหลักของ WireGuard (ถูกระบบ DPI ตรวจจับได้ง่าย) ด้วยเทคนิคการอำพรางขั้นสูง ทำให้ทราฟฟิก VPN แยกไม่ออกจากทราฟฟิกอินเทอร์เน็ตทั่วไป

CorvaneWG เป็นตัวเลือกที่ยอดเยี่ยมสำหรับผู้ที่ต้องการการเชื่อมต่อ VPN ที่เร็วและแนบเนียน

คุณสมบัติ:
* ใช้ได้บนทุกแพลตฟอร์มของ VadevodIVE
* ใช้แบตเตอรี่ต่ำบนอุปกรณ์มือถือ
* แทบไม่ต้องตั้งค่า
* ระบบวิเคราะห์ทราฟฟิก (DPI) ตรวจจับไม่ได้
* ทำงานผ่านโปรโตคอล UDP</translation>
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
        <translation>IKEv2 ร่วมกับการเข้ารหัส IPSec เป็นโปรโตคอล VPN สมัยใหม่ที่เชื่อถือได้ เชื่อมต่อใหม่ได้รวดเร็วเมื่อสลับเครือข่ายหรืออุปกรณ์ จึงเหมาะกับสภาพเครือข่ายที่เปลี่ยนแปลงบ่อย แม้ให้ความปลอดภัยและความเร็วที่ดี แต่ระบบ DPI ตรวจจับได้ง่ายและมีโอกาสถูกบล็อก

คุณสมบัติ:
* ใน VadevodIVE ใช้ได้เฉพาะบน Windows
* ใช้แบตเตอรี่ต่ำบนอุปกรณ์มือถือ
* แทบไม่ต้องกำหนดค่า
* ระบบวิเคราะห์ DPI ตรวจจับได้ (ถูกบล็อกได้ง่าย)
* ทำงานผ่านโปรโตคอล UDP (พอร์ต 500 และ 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>บริการ DNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>หลังการติดตั้ง Corvane จะสร้าง

 ที่เก็บไฟล์บนเซิร์ฟเวอร์ของคุณ คุณจะเข้าถึงได้ด้วย
 FileZilla หรือไคลเอนต์ SFTP อื่น รวมถึงเมานต์ดิสก์บนอุปกรณ์เพื่อเข้าถึง
 ได้โดยตรงจากอุปกรณ์ของคุณ

ดูข้อมูลโดยละเอียดเพิ่มเติมได้
 ในส่วนฝ่ายสนับสนุน หัวข้อ &quot;สร้างที่เก็บไฟล์ SFTP&quot; </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ Telegram MTProto ให้ไคลเอนต์ Telegram เชื่อมต่อผ่านเซิร์ฟเวอร์ของคุณด้วยโปรโตคอล MTProto รองรับโหมด FakeTLS เพื่อเลี่ยงการบล็อกด้วย DPI</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>พร็อกซี Telegram MTProto ที่ขับเคลื่อนด้วย Telemt (Rust) รองรับโหมด secure และ TLS fronting พร้อมการอำพรางทราฟฟิก (ไม่บังคับ)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>พร็อกซี WEB ของ Telegram ไคลเอนต์เชื่อมต่อผ่าน HTTPS ไปยังชื่อโฮสต์ และเซิร์ฟเวอร์จะส่งต่อทราฟฟิกไปยัง MTProxy ทางการ ต้องมีโดเมน พอร์ต 80 และ 443 และแอป Telegram ที่รองรับ WEB</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>ไม่มีข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>ยังไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>บริการเบื้องหลังไม่ได้ทำงาน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>แพลตฟอร์มปัจจุบันไม่รองรับโปรโตคอลที่เลือก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้ การตั้งค่ายังคงเป็นเหมือนเดิม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>ตรวจสอบเซิร์ฟเวอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>พอร์ตเซิร์ฟเวอร์ถูกใช้อยู่แล้ว ตรวจสอบซอฟต์แวร์อื่น</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ไม่พบคอนเทนเนอร์ Docker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: Docker ล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>ผู้ใช้ยกเลิกการติดตั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>ผู้ใช้ไม่ได้อยู่ในกลุ่ม sudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ตัวจัดการแพ็กเกจผิดพลาด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>ไม่มีแพ็กเกจ sudo ติดตั้งไว้บนเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>เข้าถึงโฮมไดเรกทอรีของผู้ใช้บนเซิร์ฟเวอร์ไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers ไม่อนุญาตการดำเนินการนี้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>ต้องใช้รหัสผ่านของผู้ใช้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>ข้อผิดพลาดของ Docker: runc ทำงานบน cgroups v2 ไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ไม่มีจุดเมานต์ cgroup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>ข้อผิดพลาดของ Docker: ถึงขีดจำกัดอัตราการดึงอิมเมจแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: เคอร์เนล Linux เก่าเกินไป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: การกำหนดค่าเซิร์ฟเวอร์ XRay ไม่ถูกต้องหรืออ่านไม่ได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: เซิร์ฟเวอร์ XRay ไม่มีไคลเอนต์ VLESS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: อ่านคีย์ XRay Reality จากเซิร์ฟเวอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ไม่รองรับรันไทม์คอนเทนเนอร์เริ่มต้นที่มีให้ติดตั้งบนเซิร์ฟเวอร์นี้
 ติดตั้ง Docker Engine บนเซิร์ฟเวอร์ด้วยตนเองแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>ข้อผิดพลาดของรันไทม์คอนเทนเนอร์: บริการรันไทม์คอนเทนเนอร์ไม่ได้ทำงาน
 ตรวจสอบบริการรันไทม์คอนเทนเนอร์บนเซิร์ฟเวอร์ หรือรอประมาณหนึ่งนาทีแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ไม่สามารถเก็บรักษาคีย์ XRay ที่อยู่บนเซิร์ฟเวอร์ได้ การตั้งค่าไม่ได้เปลี่ยนแปลง การกำหนดค่าที่มีอยู่จึงยังใช้งานได้ ตรวจสอบว่าเข้าถึงเซิร์ฟเวอร์ได้แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: สร้างใบรับรอง TLS บนเซิร์ฟเวอร์ XRay ไม่สำเร็จ การตั้งค่าเดิมไม่ได้เปลี่ยนแปลง ลองอีกครั้งหรือใช้ Reality</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: XRay ปฏิเสธการกำหนดค่าใหม่ ไม่มีการเปลี่ยนแปลงใด ๆ เซิร์ฟเวอร์ยังทำงานด้วยการตั้งค่าเดิม</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: XRay ไม่เริ่มทำงานด้วยการกำหนดค่าใหม่ กู้คืนการตั้งค่าเดิมแล้วและเซิร์ฟเวอร์กลับมาทำงานอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: XRay ไม่รับการเชื่อมต่อและกู้คืนการกำหนดค่าเดิมไม่ได้ เซิร์ฟเวอร์ต้องได้รับการดูแล: ตรวจสอบผ่าน SSH หรือติดตั้งโปรโตคอลใหม่</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ลบวอลุมข้อมูลเดิมไม่ได้ การติดตั้งทับจะใช้คีย์เดิมซ้ำ ทำให้การกำหนดค่าที่คุณต้องการเพิกถอนยังใช้งานได้ ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: XRay สร้างคีย์บนเซิร์ฟเวอร์ไม่สำเร็จ ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>คอนเทนเนอร์ XRay เดิมไม่เริ่มทำงาน จึงเก็บคีย์ไว้ไม่ได้ การใช้การตั้งค่านี้จะสร้างคอนเทนเนอร์ใหม่ด้วยคีย์ใหม่ และการกำหนดค่าที่มีอยู่ทั้งหมดจะใช้ไม่ได้</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>ไม่ได้ส่งการตั้งค่า: พอร์ตต้องเป็นตัวเลขระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>ไม่ได้ส่งการตั้งค่า: ซับเน็ตของที่อยู่ VPN ต้องเป็นที่อยู่ IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>ไม่ได้ส่งการตั้งค่า: ชื่อโฮสต์หรือโดเมนต้องประกอบด้วยตัวอักษร ตัวเลข ขีดกลาง และจุดเท่านั้น</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>ไม่ได้ส่งการตั้งค่า: โฮสต์สาธารณะต้องเป็นชื่อโฮสต์หรือที่อยู่ IP ที่อุปกรณ์อื่นเข้าถึงได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>ไม่ได้ส่งการตั้งค่า: พารามิเตอร์แพ็กเก็ตขยะหรือเฮดเดอร์พิเศษต้องเป็นตัวเลขหรือช่วง เช่น 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>ไม่ได้ส่งการตั้งค่า: ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: บริการ VPN ที่ทำงานอยู่ไม่รับการเปลี่ยนแปลง จึงไม่ได้ออกสิ่งใด ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ลบคอนเทนเนอร์บางรายการไม่สำเร็จ รายการในแอปไม่มีการเปลี่ยนแปลง ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ลบคอนเทนเนอร์ไม่สำเร็จ รายการในแอปไม่มีการเปลี่ยนแปลง ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: เซิร์ฟเวอร์ไม่รับคำสั่งรีบูต</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: เริ่มหรือหยุดบริการไม่สำเร็จ สถานะของบริการในแอปไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: คอนเทนเนอร์ไม่ทำงานต่อเนื่อง (หยุดทำงานไปแล้วหรือรีสตาร์ตซ้ำไปเรื่อย ๆ) ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ไฟล์ที่ส่งไปยังเซิร์ฟเวอร์ไปถึงไม่ครบ (ดิสก์ของเซิร์ฟเวอร์เต็มหรือเป็นแบบอ่านอย่างเดียวหรือไม่?) จึงไม่ได้โหลดสิ่งใดใหม่</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: รีสตาร์ตบริการ VPN หลังการเปลี่ยนแปลงไม่สำเร็จ ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: สร้างใบรับรองไคลเอนต์บนเซิร์ฟเวอร์ไม่สำเร็จ จึงไม่ได้ออกสิ่งใด</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: รันไทม์คอนเทนเนอร์ของ Docker ปฏิเสธการเริ่มคอนเทนเนอร์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ดิสก์ของเซิร์ฟเวอร์ไม่มีพื้นที่เหลือแล้ว</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ต่ออายุใบรับรองของเซิร์ฟเวอร์หรือรายการเพิกถอนไม่สำเร็จ เมื่อหมดอายุแล้ว ไคลเอนต์จะถูกปฏิเสธ ตรวจสอบเซิร์ฟเวอร์แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: บริการไม่เริ่มทำงานในคอนเทนเนอร์ การตั้งค่าที่กำลังนำไปใช้ไม่ได้ถูกเก็บไว้</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ขั้นตอนการติดตั้ง &quot;เครือข่ายภายใน&quot; ไม่สำเร็จ: คอนเทนเนอร์ไม่สามารถเข้าร่วมเครือข่ายของโปรแกรมบนเซิร์ฟเวอร์ได้ ลบคอนเทนเนอร์ที่ยังไม่เสร็จแล้ว ตรวจสอบ Docker บนเซิร์ฟเวอร์แล้วติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ขั้นตอนการติดตั้ง &quot;อุปกรณ์อุโมงค์&quot; ไม่สำเร็จ: ไม่สามารถสร้างอุปกรณ์อุโมงค์ของคอนเทนเนอร์ได้ ลบคอนเทนเนอร์ที่ยังไม่เสร็จแล้ว ติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ขั้นตอนการติดตั้ง &quot;ผู้ออกใบรับรอง&quot; ไม่สำเร็จ: ไม่สามารถสร้างผู้ออกใบรับรองและคีย์ของเซิร์ฟเวอร์ได้ ลบคอนเทนเนอร์ที่ยังไม่เสร็จแล้ว ติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์: ขั้นตอนการติดตั้ง &quot;การกำหนดค่า&quot; ไม่สำเร็จ: ไม่ได้เขียนไฟล์ของบริการในคอนเทนเนอร์ ลบคอนเทนเนอร์ที่ยังไม่เสร็จแล้ว ติดตั้งใหม่</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>คำเตือนจากเซิร์ฟเวอร์: ผู้ออกใบรับรองของเซิร์ฟเวอร์ใกล้หมดอายุและต่ออายุไม่ได้ ติดตั้งโปรโตคอลบนเซิร์ฟเวอร์ใหม่ก่อนวันดังกล่าว หลังจากนั้นไคลเอนต์จะถูกปฏิเสธ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>คำขอ SSH ถูกปฏิเสธ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>คำขอ SSH ถูกขัดจังหวะ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>ข้อผิดพลาดภายในของ SSH</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>คีย์ส่วนตัวหรือวลีรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>ไม่รองรับรูปแบบคีย์ส่วนตัวที่เลือก ให้ใช้คีย์ openssh ประเภท ED25519 หรือคีย์ประเภท PEM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>หมดเวลาเชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>การเชื่อมต่อถูกปฏิเสธ: ไม่มีการตอบสนองที่พอร์ต SSH ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>เข้าถึงโฮสต์ไม่ได้: ไม่มีเส้นทางเครือข่ายไปยังเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>ไม่พบชื่อโฮสต์: ตรวจสอบที่อยู่ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>ตัวตนของเซิร์ฟเวอร์เปลี่ยนไปตั้งแต่การเชื่อมต่อครั้งล่าสุด หากไม่ได้สร้างเซิร์ฟเวอร์ใหม่ อาจมีผู้อื่นกำลังดักการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>ข้อผิดพลาด SCP: ความล้มเหลวทั่วไป</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>ไม่พบการกำหนดค่า OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์จัดการ OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>ไม่พบไฟล์โปรแกรม OpenVPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>ข้อผิดพลาดของบริการตัวช่วย Corvane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>บริการอุโมงค์ไม่ตอบสนอง: ตรวจสอบว่าติดตั้งและทำงานอยู่</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>เชื่อมต่อไม่ทันเวลา: เซิร์ฟเวอร์ VPN ไม่ตอบสนอง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>บริการเบื้องหลังหยุดทำงาน การเชื่อมต่อจึงสิ้นสุดลง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>ไม่สามารถแปลงชื่อเซิร์ฟเวอร์ได้: ตรวจสอบการเชื่อมต่อเครือข่ายและที่อยู่เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>บริการอุโมงค์ไม่สามารถตั้งค่าอุโมงค์ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>บริการเบื้องหลังไม่สามารถเริ่มโปรแกรม VPN ได้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch เปิดอยู่แต่ไม่สามารถทราบที่อยู่ของอุโมงค์ได้ จึงยุติการเชื่อมต่อแทนที่จะปล่อยไว้โดยไม่มีการป้องกัน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch เปิดอยู่แต่บริการเบื้องหลังไม่สามารถเปิดใช้ได้ จึงยุติการเชื่อมต่อแทนที่จะปล่อยไว้โดยไม่มีการป้องกัน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>บริการเบื้องหลังไม่ตอบกลับภายในเวลา การเชื่อมต่อจึงสิ้นสุดลง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>โปรเซสของอุโมงค์ไม่ตอบกลับภายในเวลา การเชื่อมต่อจึงสิ้นสุดลง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN หยุดทำงาน การเชื่อมต่อจึงสิ้นสุดลง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>บริการอุโมงค์สิ้นสุดการเชื่อมต่อก่อนที่จะเชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>เชื่อมต่อไม่ได้: มีการเชื่อมต่อ VPN อื่นใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN หยุดทำงานเนื่องจากข้อผิดพลาดร้ายแรง ดูข้อความได้ในบันทึก</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>ตั้งค่าอะแดปเตอร์เครือข่าย TAP ของ OpenVPN ไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>ข้อผิดพลาดของพูล VPN: ไม่มีที่อยู่ว่าง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL ล้มเหลว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>เอนจิน Xray ไม่เริ่มทำงานหรือหยุดทำงานโดยไม่คาดคิด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>ตัวช่วยของอุปกรณ์อุโมงค์ (tun2socks) หยุดทำงานโดยไม่คาดคิด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>การกำหนดค่าไม่มีคอนเทนเนอร์และข้อมูลเข้าสู่ระบบสำหรับเชื่อมต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>เปิดไฟล์การกำหนดค่าไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>ยังไม่ได้ติดตั้งโปรโตคอล VPN
 โปรดติดตั้งคอนเทนเนอร์ VPN ก่อน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>นำเข้าไฟล์ข้อมูลสำรองที่นี่ไม่ได้ ให้ใช้ &apos;กู้คืนจากข้อมูลสำรอง&apos; แทน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>ไฟล์ข้อมูลสำรองเสียหายหรือมีรูปแบบไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>ไม่รองรับรูปแบบการสมัครสมาชิก Corvane แบบเดิมนี้อีกต่อไป</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>ไม่รองรับโปรโตคอลนี้อีกต่อไป โปรดเลือกโปรโตคอลอื่นหรือลบคอนเทนเนอร์นี้ในการตั้งค่าเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>การกำหนดค่านี้สร้างในแอปพลิเคชันเวอร์ชันที่ใหม่กว่าและรองรับไม่ครบถ้วน โปรดอัปเดตแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>การกำหนดค่ามีขนาดใหญ่กว่า 1 MiB จึงไม่ได้นำเข้า</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>ข้อมูลสำรองใหญ่เกินกว่าจะกู้คืนได้: มีได้ไม่เกิน 10,000 เซิร์ฟเวอร์ และขนาดไม่เกิน 64 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>การกำหนดค่าบางรายการจากข้อมูลสำรองไม่ได้ถูกกู้คืน เพราะต้องใช้แอปพลิเคชันเวอร์ชันที่ใหม่กว่า</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>ใช้โปรไฟล์ OpenVPN นี้ไม่ได้: มีบรรทัดที่แอปนี้ไม่ดำเนินการ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>ใช้ไฟล์ที่โปรไฟล์ OpenVPN นี้อ้างถึงไม่ได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>โปรไฟล์ OpenVPN นี้อ้างถึงไฟล์บนคอมพิวเตอร์เครื่องนี้ ซึ่งจะไม่ถูกอ่านอีกต่อไปเมื่อเชื่อมต่อ นำเข้าโปรไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>การกำหนดค่าต้องใช้การตั้งค่าที่โปรแกรมนี้ไม่รองรับ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>ลิงก์ต้องขึ้นต้นด้วยสคีมตัวพิมพ์เล็ก เช่น vless:// โดยไม่มีสิ่งใดนำหน้า</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>ที่อยู่ของเซิร์ฟเวอร์ไม่ใช่ทั้งที่อยู่ IP และชื่อโฮสต์: นำเข้าเซิร์ฟเวอร์อีกครั้ง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>ไฟล์นี้เป็นไฟล์การตั้งค่า XRay ไม่ใช่การกำหนดค่าการเชื่อมต่อ ให้นำเข้าในหน้า “การกำหนดค่า XRay” ด้วย &apos;นำเข้าการตั้งค่า&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>ข้อผิดพลาดในการเชื่อมต่อ VPN</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>เกิดข้อผิดพลาดขณะดึงการกำหนดค่าจาก API</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>เพิ่มการกำหนดค่านี้ลงในแอปพลิเคชันแล้ว</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>ได้รับการกำหนดค่าว่างเปล่าในการตอบกลับจากเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>เซิร์ฟเวอร์ตอบคำขอ API ไม่ทันเวลา</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>เกิดข้อผิดพลาด SSL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>ไม่มีคีย์สาธารณะ CGW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>ถอดรหัสข้อมูลตอบกลับไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>ไม่มีรายการบริการที่ใช้ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>เกินจำนวนการกำหนดค่าที่อนุญาตต่อการสมัครสมาชิกแล้ว</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>โปรดอัปเดตแอปพลิเคชันเพื่อใช้ฟีเจอร์นี้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>การสมัครสมาชิก Corvane Premium ของคุณหมดอายุแล้ว
 โปรดตรวจสอบอีเมลเพื่อดูวิธีต่ออายุ
 หากไม่ได้รับอีเมล โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>ไม่สามารถดำเนินการสั่งซื้อได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>ไม่พบการสมัครสมาชิกที่ใช้งานอยู่</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>ไม่พบการสมัครสมาชิกที่ซื้อไว้ โปรดซื้อการสมัครสมาชิกก่อน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>อีเมลนี้เคยใช้เปิดใช้งานการทดลองใช้แล้ว</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>ต้องยืนยัน CAPTCHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA ไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>รีเฟรช CAPTCHA แล้ว โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>มีคำขอมากเกินไป โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>ไม่มีรายการซื้อให้กู้คืน หากคุณมีการสมัครสมาชิกที่ใช้งานอยู่ ตรวจสอบว่าลงชื่อเข้าใช้ด้วยบัญชีเดียวกับที่ใช้ซื้อ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>การชำระเงินของคุณรอการยืนยัน โปรดชำระเงินให้เสร็จแล้วกู้คืนการสมัครสมาชิก</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>บิลด์นี้ไม่ได้เชื่อมต่อกับบริการโฮสต์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>ข้อผิดพลาด QFile: เปิดไฟล์ไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>ข้อผิดพลาด QFile: เกิดข้อผิดพลาดขณะอ่านไฟล์</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>ข้อผิดพลาด QFile: เข้าถึงไฟล์ไม่ได้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>ข้อผิดพลาด QFile: เกิดข้อผิดพลาดที่ไม่ระบุ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>ข้อผิดพลาด QFile: เกิดข้อผิดพลาดร้ายแรง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>ข้อผิดพลาด QFile: การดำเนินการถูกยกเลิก</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>ผู้ใช้ยกเลิกธุรกรรม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>ข้อผิดพลาดในการเรียกเก็บเงิน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>ข้อผิดพลาดภายในของ Google Play โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>ระบบเรียกเก็บเงินไม่พร้อมใช้งาน โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>คุณมีการสมัครสมาชิกนี้อยู่แล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>การสมัครสมาชิกที่ขอไม่มีให้ซื้อ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>เกิดข้อผิดพลาดเครือข่ายระหว่างการดำเนินการ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ต</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>ข้อผิดพลาดภายใน</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>บริการ SFTP</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI สั้นเกินไป</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>ไม่รองรับปลั๊กอิน ss %1</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>%1 ผ่าน Shadowsocks</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>ทรานสปอร์ต %1 ผ่าน Shadowsocks</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>ไม่พบเครื่องหมายโคลอนคั่นระหว่างเมธอดกับรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>ไม่พบเครื่องหมาย @ คั่นระหว่างรหัสผ่านกับชื่อโฮสต์</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>ไม่พบเครื่องหมายโคลอนคั่นระหว่างชื่อโฮสต์กับพอร์ต</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>ลิงก์ไม่ได้ระบุที่อยู่เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>ลิงก์ไม่ได้ระบุวิธีการเข้ารหัสหรือรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>การเข้ารหัส %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: ต้องขึ้นต้นด้วย ssd://</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: แยกวิเคราะห์ base64 ไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: แยกวิเคราะห์ json ไม่สำเร็จ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: json: ต้องมีฟิลด์ %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: json: ฟิลด์ %1 ต้องเป็นชนิด &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: json: ฟิลด์ %1 ต้องเป็นหมายเลขพอร์ตที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: v2ray-core ไม่รองรับการเข้ารหัส rc4-md5</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: json: ไม่มีวิธีการเข้ารหัสหรือรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>ลิงก์ ssd ไม่ถูกต้อง: json: ฟิลด์ %1 ต้องเป็นอาร์เรย์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>ข้ามเซิร์ฟเวอร์ ssd ที่ไม่ถูกต้อง: server ต้องเป็นออบเจ็กต์</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>ข้ามเซิร์ฟเวอร์ ssd ที่ไม่ถูกต้อง: ไม่มีฟิลด์ %1 ที่จำเป็น</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>ข้ามเซิร์ฟเวอร์ ssd ที่ไม่ถูกต้อง: ฟิลด์ %1 ควรเป็นชนิด &apos;string&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>ข้ามเซิร์ฟเวอร์ %1 ของการสมัครสมาชิก: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>รหัสผ่านไม่ใช่ข้อความ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>ไม่มีที่อยู่หรือพอร์ต</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>สตริง VMess ต้องขึ้นต้นด้วย &apos;vmess://&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>สตริง VMess ต้องเป็นสตริง base64 ที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON ต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>ไม่มี add</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>ไม่มี id</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>ไม่รองรับความปลอดภัยแบบ %1</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>URL vmess:// ไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>โปรโตคอล streamSettings ไม่ถูกต้อง: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>Client Hello ที่เข้ารหัส (ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>ลิงก์ไม่ได้ระบุรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>ไม่รองรับทรานสปอร์ต %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>ความปลอดภัย %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ส่วนหัวพรางตัวบน TCP ดิบ (headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>ลิงก์ไม่ได้ระบุคีย์สาธารณะ REALITY (pbk)</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>คีย์ที่บันทึกไว้: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>คีย์ที่เซิร์ฟเวอร์แสดงขณะนี้: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>ข้อมูลว่างเปล่า</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>ข้อมูลซ้อนกันลึกเกินไปหรือมีขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>ข้อมูลสิ้นสุดก่อนที่จะครบถ้วน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>ข้อความที่ไม่คาดคิดใกล้ตำแหน่ง %1</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>ติดตั้งใหม่ก่อน %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>ไคลเอนต์จะถูกปฏิเสธตั้งแต่ %1</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 ไม่เริ่มทำงานในคอนเทนเนอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>บรรทัดล็อกสุดท้าย:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>รหัส QR</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>มีใน Premium</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>ไม่สามารถอ่านรายการเซิร์ฟเวอร์ DNS ที่อนุญาตซึ่งบันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>ไม่สามารถอ่านเซิร์ฟเวอร์ DNS ที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>ไม่สามารถอ่านโหมดการกำหนดเส้นทางที่บันทึกไว้ได้ ทราฟฟิกทั้งหมดจะผ่าน VPN จนกว่าจะเลือกโหมด</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>ไม่สามารถอ่านรายการข่าวสารที่อ่านแล้วที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>ไม่สามารถอ่านการกำหนดค่า XRay ที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>ไม่สามารถอ่านรายการเว็บไซต์ที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>ไม่สามารถอ่านรายการแอปที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>ไม่สามารถอ่านตำแหน่งที่ตั้งในรายการโปรดที่บันทึกไว้ได้</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>เขียนลงโฟลเดอร์ %1 ไม่ได้ (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>เขียนไฟล์ไม่ได้ (%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>อ่านไฟล์การตั้งค่าได้ไม่ครบทั้งหมด</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 เก็บสำเนาตามสภาพเดิมไว้ที่ %2 โปรแกรมจะทำงานต่อด้วยข้อมูลที่อ่านได้</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าบางรายการได้</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>เขียนไฟล์ไม่ได้ (%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 ไม่สามารถเก็บสำเนาไว้ได้ โปรแกรมทำงานต่อด้วยสิ่งที่อ่านได้ และไม่เปลี่ยนแปลงสิ่งที่อ่านไม่ได้</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>บันทึกการเปลี่ยนแปลงการตั้งค่าลงใน %1 ไม่ได้: %2 การเปลี่ยนแปลงจะหายไปเมื่อปิดโปรแกรม</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>เป็นลิงก์สัญลักษณ์ และโปรแกรมไม่เขียนผ่านลิงก์ประเภทนี้</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>อ่านไฟล์ไม่ได้ (%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>อ่านรายการเซิร์ฟเวอร์ที่จัดเก็บไว้ได้ไม่ครบทั้งหมด</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>เลือกภาษา</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ว่างเปล่า</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>ที่อยู่ IPv6 ระบุได้เพียงชื่อหรือหมายเลขอินเทอร์เฟซธรรมดาหลัง &quot;%&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>ไม่ใช่ทั้งที่อยู่ IP ที่เขียนเต็ม และชื่อโฮสต์ที่ประกอบด้วยตัวอักษร ตัวเลข ขีดกลาง และจุด</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>การสมัครสมาชิกหมดอายุแล้ว โปรดต่ออายุ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>การสมัครสมาชิกใกล้หมดอายุ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>การตั้งค่าเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>ไม่สามารถเปลี่ยนเซิร์ฟเวอร์ขณะกำลังพยายามเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>ไม่สามารถเปลี่ยนเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>ไม่รองรับการกำหนดค่า API v1 แบบเดิมอีกต่อไป ลบเซิร์ฟเวอร์นี้เพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>ใช้คำสั่งลบเพื่อลบการกำหนดค่าแบบเดิมนี้</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>โฮสต์</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>ป้อนที่อยู่ IPv4 หรือ IPv6 เช่น 1.1.1.1 หรือ 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมดเป็นค่าเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>ไม่สามารถบันทึกไฟล์ %1: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>การจัดเรียง</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>ตามภูมิภาค</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>ตามตัวอักษร</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>การสมัครสมาชิก %1 หมดอายุแล้ว</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>ต่ออายุเพื่อใช้ VPN ต่อ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>ต่ออายุ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>อีเมลนี้เคยใช้เปิดใช้งานการทดลองใช้แล้ว ชอบบริการนี้ไหม อัปเกรดเป็น Premium เลย</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>ลบการกำหนดค่า API แล้ว</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>ลบเซิร์ฟเวอร์ &apos;%1&apos; แล้ว</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>ติดตั้ง %1 สำเร็จแล้ว</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>โหลดการกำหนดค่า API ใหม่แล้ว</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>เปลี่ยนประเทศของการเชื่อมต่อเป็น %1 สำเร็จ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>ป้อนตัวเลขจากภาพเพื่อดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>เยี่ยมชมเว็บไซต์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>เมื่อดำเนินการต่อ ถือว่าคุณยอมรับ &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;ข้อกำหนดการใช้งาน&lt;/a&gt; และ &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;นโยบายความเป็นส่วนตัว&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>ป้อนค่าที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>ช่องนี้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>หากติดตั้งอัปเดตไม่ได้ โปรดส่งข้อความถึงเรา</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>เราจะตอบกลับในแชต</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>อีเมลฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>ดาวน์โหลดอัปเดตด้วยตนเอง</translation>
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
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>ตัดการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>กำลังตัดการเชื่อมต่อ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>กำลังเชื่อมต่อใหม่...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก คุณจะต้องแชร์การเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>การกำหนดค่าเซิร์ฟเวอร์จะได้รับการอัปเดต ผู้ใช้ทุกคนที่คุณแชร์การเชื่อมต่อให้จะไม่สามารถเชื่อมต่อได้อีก คุณจะต้องแชร์การเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>การกำหนดค่าเซิร์ฟเวอร์จะได้รับการอัปเดต หาก XRay บนเซิร์ฟเวอร์ล้าสมัย คอนเทนเนอร์จะถูกสร้างใหม่ด้วยเวอร์ชันปัจจุบัน การเชื่อมต่อที่แชร์ไปแล้วจะยังใช้งานได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>เซิร์ฟเวอร์จะยังไม่เปลี่ยนแปลงตอนนี้ การตั้งค่าใหม่จะมีผลเมื่อเชื่อมต่อครั้งถัดไป</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: ป้อนที่อยู่ IP หรือชื่อโดเมนที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>โฮสต์: ป้อนที่อยู่ IP หรือชื่อโดเมนที่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: ตั้งค่า maxConcurrency หรือ maxConnections อย่างใดอย่างหนึ่ง ไม่ใช่ทั้งสองอย่าง</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>รูปแบบ JSON ไม่ถูกต้อง</translation>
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
        <translation>ไม่มี</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>ว่าง</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>บันทึกการตั้งค่าหรือไม่</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>ไม่สามารถเปลี่ยนการตั้งค่าขณะเชื่อมต่ออยู่ได้</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>ลิงก์ใช้ %1 ซึ่งโปรแกรมนี้ไม่รองรับ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>การตั้งค่า &quot;%1&quot; ของลิงก์ถูกข้ามไป</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>ที่อยู่ IPv6 ของลิงก์ไม่มีวงเล็บปิด</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>ที่อยู่ของลิงก์ตามด้วยสิ่งที่ไม่ใช่พอร์ต</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>พอร์ตของลิงก์ไม่ใช่ตัวเลข</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>ลิงก์ VLESS ต้องขึ้นต้นด้วย vless://</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>การตั้งค่า XHTTP ของลิงก์ (extra) ไม่ใช่ออบเจ็กต์ JSON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>การตั้งค่า XHTTP &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>การตั้งค่า XHTTP &quot;%1&quot; ของลิงก์มีค่าผิดประเภท</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>โฮสต์ว่างเปล่า</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>ลิงก์ไม่ใช่ที่อยู่ที่มีรูปแบบถูกต้อง</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>ไม่มีพอร์ต</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>ส่วนหัวพรางตัวบน TCP ดิบ (headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>ไม่รองรับทรานสปอร์ต %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>ไม่รองรับความปลอดภัยแบบ %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>ลิงก์ไม่ได้ระบุคีย์สาธารณะ REALITY (pbk)</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>ไม่มี uuid</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>ป้อนที่อยู่โดยไม่ใส่พอร์ต: พอร์ตมีช่องแยกของตัวเอง</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>ที่อยู่ IPv4 คือตัวเลข 4 ชุด ชุดละ 0 ถึง 255 โดยไม่มีเลข 0 นำหน้า</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>อุปกรณ์อื่นเข้าถึงที่อยู่แบบ loopback, unspecified, link-local หรือ multicast ไม่ได้</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>ป้อนที่อยู่ IPv6 โดยไม่ต้องมีชื่ออินเทอร์เฟซ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>ที่อยู่ IPv6 นี้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535 และเขียนโดยไม่มีเลขศูนย์นำหน้า</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU ต้องอยู่ระหว่าง 576 ถึง 65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU ต้องอยู่ระหว่าง 576 ถึง 65535 และเขียนโดยไม่มีเลขศูนย์นำหน้า</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>ป้อนชื่อโฮสต์</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>ชื่อโฮสต์ต้องไม่มีช่องว่าง</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>ชื่อโฮสต์ยาวได้ไม่เกิน 253 อักขระ</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>ไม่สามารถแปลงชื่อนี้เป็นชื่อโฮสต์ ASCII ได้</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>แต่ละส่วนของชื่อโฮสต์ต้องเป็นตัวอักษร ตัวเลข หรือขีดกลาง 1 ถึง 63 ตัว และต้องไม่ขึ้นต้นหรือลงท้ายด้วยขีดกลาง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>ป้อนชื่อโฮสต์แบบเต็ม เช่น vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>ใบรับรองต้องใช้ชื่อโฮสต์ ไม่ใช่ที่อยู่ IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>ป้อนชื่อโฮสต์หรือที่อยู่ IP</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>ไม่รองรับรูปแบบการสมัครสมาชิกนี้อีกต่อไป</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>ประเภทการสมัครสมาชิก Corvane แบบเดิมนี้ใช้เชื่อมต่อในแอปพลิเคชันเวอร์ชันนี้ไม่ได้อีกต่อไป
ลบเซิร์ฟเวอร์ออกจากแอปเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>ไม่สามารถลบเซิร์ฟเวอร์ขณะเชื่อมต่ออยู่ได้</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>อ่านไฟล์ %1 ที่โปรไฟล์อ้างถึงไม่ได้</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>อ่านไฟล์ที่โปรไฟล์อ้างถึงไม่ได้: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>โปรไฟล์อ้างถึงไฟล์ %1 ด้วยพาธสัมพัทธ์: ให้เปิดโปรไฟล์จากโฟลเดอร์ของโปรไฟล์</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์อ้างถึงอยู่นอกโฟลเดอร์ของโปรไฟล์</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์ระบุถูกเข้าถึงผ่านลิงก์สัญลักษณ์ %2 ซึ่งบัญชีอื่นอาจสร้างหรือแก้ไข</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์อ้างถึงถูกเข้าถึงผ่านลิงก์สัญลักษณ์ (symbolic link)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์ระบุเป็นของบัญชีอื่น</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์ระบุไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>ไฟล์ %1 ที่โปรไฟล์อ้างถึงไม่ใช่ไฟล์คีย์หรือไฟล์ข้อมูลเข้าสู่ระบบ</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>โปรไฟล์ระบุไฟล์ข้อมูลเข้าสู่ระบบของพร็อกซี %1 ไว้ในบล็อก &lt;connection&gt; ซึ่ง OpenVPN รับข้อมูลนี้แบบอินไลน์ไม่ได้</translation>
    </message>
</context>
</TS>
