<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>该地址不是有效的 IP 地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>已添加新的 DNS 服务器：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>DNS 服务器已存在：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>已移除 DNS 服务器：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>无法解析文件中的 JSON 数据：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>文件中的 JSON 数据不是数组：%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;您所在的地区不可用。如果您已开启 VPN，请将其关闭，返回上一页后重试。&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>已添加应用：%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>该应用已添加</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>已添加所选应用</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>已移除应用：%1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>请输入图片中的数字以继续</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>图片中的数字</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>级联连接</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>级联入口地址和端口是将流量转发到此服务器的入口服务器的地址和端口。新的客户端配置将连接到它们，而不是此服务器的地址和端口。现有配置不会更改</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>级联入口地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>将保存为 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>级联端口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>正在准备配置，无法断开连接</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>正在断开连接...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>剪切(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>全选(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>未找到与“%1”相关的结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>未找到结果。请检查拼写或更改搜索内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>暂无可用位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>美洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>北欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>西欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>中东欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>南欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>西亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>中亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>南亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>东亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>东南亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>北美</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>中美洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>加勒比地区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>北非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>西非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>中非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>东非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>南部非洲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>澳大利亚和新西兰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>美拉尼西亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>密克罗尼西亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>波利尼西亚</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>北欧国家</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>波罗的海国家</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>英国和爱尔兰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>西南欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>东南欧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>高加索和土耳其</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>阿拉伯半岛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>黎凡特和美索不达米亚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>大安的列斯群岛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>小安的列斯群岛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>巴哈马和南加勒比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>萨赫勒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>几内亚湾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>大西洋沿岸西非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>东非（大陆）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>东南非</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>印度洋岛屿</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>白名单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>已创建</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>适用于有白名单的网络</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>国家或地区</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>请输入数字或范围，例如 100-200</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>这是您的服务器吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>服务器以 %1 密钥表明身份，指纹为
%2
请将其与服务器上显示的指纹进行比对。仅在两者一致时继续。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>服务器以其 %1 密钥表明身份，指纹为
%2
请将其与服务器上显示的指纹（ssh-keygen -l -f %3）进行比对。仅在两者一致时继续。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>信任并继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>配置字符串未包含 mKCP 设置 %1：导入者将对这些设置使用引擎的默认值。</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>正在建立连接时无法更改协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>存在活动连接时无法更改协议</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>显示服务器</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0 已过时，不再受支持。如需继续使用，请重新安装 CorvaneWG 3.1 容器。</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN 协议</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>选择已安装的协议或添加新协议</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>分流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>允许您通过 VPN 连接访问部分网站或应用，其余则绕过 VPN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>服务器端分流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>已启用
无法为当前服务器停用</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>按网站分流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>链接协议 %1 之前有空白。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>链接协议必须小写写作 %1。</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>不支持文件中的 %1 设置，已略过。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>该文件包含 %1 个 [Peer] 节，但本程序每个连接只支持一个对端。请将每个对端分别导入为单独的连接。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>第 %1 行（Endpoint）不是主机（可带端口）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>该文件没有 Endpoint。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>该文件缺少 PrivateKey、Address 或 PublicKey 之一。</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>该值不是文本。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>该值不是标准 base64 编码的 32 字节密钥。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>该值不是地址列表（可带前缀）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>该值既不是主机名，也不是地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>该值不是 1 到 65535 之间的端口号。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>该值不是 576 到 65535 之间的数字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>该值不是 0 到 65535 之间的数字或范围。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>该值不是列表。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>该值包含 %1 个范围，超过了一个连接允许的 %2 个。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>该值包含一个不是文本的条目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>该值包含一个不是地址范围的条目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>该值不符合其参数的格式。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>缺少该值。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>该值无效。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>该行含有控制字符、字节顺序标记或 ASCII 以外的字符。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>该行超过了 OpenVPN 作为一行读取的 253 字节。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN 可能以不同方式读取该行：请检查其中的引号、反斜杠和标签。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>该行打开了此处不允许的块。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>某个块没有结束，或在另一个块内部结束。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>%1 的内容不是应有的密钥、证书或凭据。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>指令 %1 的参数个数不为 OpenVPN 所接受。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>指令 %1 指定的传输方式不属于客户端。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>指令 %1 含有本程序不支持的值。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>指令 %1 引用了文件：请重新导入该配置文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>无法读取指令 %1 引用的文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>OpenVPN 配置文件第 %1 行：%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>连接拒绝此 Xray 文档：%1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>连接时将忽略文档中的 %1。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>文档的出站 %1 承载流量，但连接不支持其协议或传输方式。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>连接时将忽略文档的出站 %1。</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>该配置文件使用静态密钥（secret）而非 TLS，本程序不支持此方式。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>该配置文件未指定客户端的认证方式：请使用 cert 和 key、pkcs12 或 auth-user-pass。</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>%1 中的服务器地址被拒绝：%2。</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>订阅中的服务器 %1 未导入：只导入其第一个服务器。</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote（第 %1 行）</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>连接的 %1：%2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>第 %1 行：WireGuard 没有 [%2] 部分。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>第 %1 行（%2）位于任何部分之前。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>第 %1 行（%2）应位于 [%3] 部分，而不是 [%4]。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>该文件没有 [Peer] 部分：未指定要连接的服务器。</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>第 %1 行（%2）：%3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>不支持 DNS 搜索域 %1，已略过。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>仅支持两个 DNS 服务器：已略过 %1。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>链接的主机</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>此配置包含 OpenVPN 设置。OpenVPN 配置可能包含恶意脚本，因此请仅在您完全信任此配置的提供者时添加。 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;在导入的配置中发现了潜在危险的行：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>私钥</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>用户名和密码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>代理用户名和密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS 密钥</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>证书撤销列表，每次连接时重新读取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>证书</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;该配置文件会将这台计算机上的以下文件读入配置：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;连接时将略去配置文件中的以下行：%1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>已在服务器上恢复之前的设置；已保存的设置未更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>无法在服务器上恢复之前的设置（%1）。</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>服务器 IP 地址中的端口分隔符“:”多于一个。带端口的 IPv6 地址请写成 [地址]:端口</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>方括号中的服务器 IP 地址必须是 IPv6 地址，写成 [地址] 或 [地址]:端口</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>服务器 IP 地址既不是完整写出的 IP 地址，也不是由字母、数字、连字符和点组成的主机名</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>在服务器上找到了 %1，但未添加：%2 请在服务器页面上移除它，或重新安装。</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1 安装成功。 </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1 已安装在服务器上。 </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
已添加服务器上已安装的容器</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
在服务器上发现了已安装的容器。所有已安装的容器均已添加到应用中</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>服务器添加成功</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>服务器“%1”已重启</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>服务器“%1”上的软件包已更新</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>已移除服务器“%1”上的所有容器</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>服务器“%1”已移除</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>已忘记“%1”保存的密钥。下次连接时将保存服务器出示的密钥。</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>设置更新成功</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>已清除 %1 的缓存配置档案</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>已从服务器“%2”移除 %1</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>无法解析 JSON 数据：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>JSON 数据不是数组</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>IPv6 网站只通过基于 WireGuard 的隧道路由：OpenVPN 和 Xray 隧道会阻止 IPv6，因此无法通过它们访问这些网站。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>已添加新网站：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>已移除网站：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>网站列表已清空！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>高级版专享</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>由于内部错误，无法启动代理。请尝试重启应用</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>本地代理启动失败。请检查端口是否可用</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>VPN 已开启，本地代理已停止</translation>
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
        <translation>最小</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>VadevodIVE 通知</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>检测到不安全的网络： </translation>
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
        <translation>VPN 已连接</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN 已断开</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>指令 %1，第 %2 行</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>正在从 %1 移除服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>通常不超过 5 分钟</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>网关地址</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>网关代理存储</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>网关公钥</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>设置已保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>开发网关环境</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>正在建立连接时无法更改协议</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>连接处于活动状态时无法更改协议</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>已启用日志记录</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>已启用开发网关</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>已启用分流</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>已停用分流</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - 垃圾包数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - 垃圾包最小大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - 垃圾包最大大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - 第一个特殊垃圾包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - 第二个特殊垃圾包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - 第三个特殊垃圾包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - 第四个特殊垃圾包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - 第五个特殊垃圾包</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - 内容填充附加量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - 密钥更新间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - 密钥更新超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - 密钥失效时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - 保活超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - 最大握手尝试次数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - 初始化包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - 响应包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - Cookie 回复包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - 传输包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - 初始化包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - 响应包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload 包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - 传输包魔数头</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG 设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 必须在 576 到 65535 之间</translation>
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
        <translation>服务器设置</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - 垃圾包数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - 垃圾包最小大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - 垃圾包最大大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - 初始化包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - 响应包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - Cookie 回复包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - 传输包垃圾大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - 初始化包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - 响应包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload 包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - 传输包魔数头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - 特殊垃圾包 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - 特殊垃圾包 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - 特殊垃圾包 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - 特殊垃圾包 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - 特殊垃圾包 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - 内容填充附加量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - 密钥更新间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - 密钥更新超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - 密钥失效时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - 保活超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - 最大握手尝试次数</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>H1–H4 字段的值必须互不相同</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>S1 + 初始化消息大小（148）的值不得等于 S2 + 响应消息大小（92）+ S3 + Cookie 回复大小（64）+ S4 + 传输包大小（32）</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG 设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>VPN 地址子网</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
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
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>OpenVPN 设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN 地址子网</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>网络协议</translation>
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
        <translation>端口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>自动协商加密</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>加密算法</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS 认证</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>阻止 VPN 之外的 DNS 请求</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>附加客户端配置命令</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>附加服务器配置命令</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>要从服务器移除 %1 吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>您与之分享过连接的所有用户将无法再连接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>无法移除活动容器</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>显示连接选项</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>连接选项 %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>WG 设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 必须在 576 到 65535 之间</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>服务器设置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>WG 设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN 地址子网</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayFlowSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayFlowSettings.qml" line="+19"/>
        <source>Flow</source>
        <translation>流控（Flow）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>适用于需要 QUIC 的应用。浏览器可能无法加载页面。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision 仅适用于 RAW (TCP) 传输方式，且安全层为 TLS 或 Reality。</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>安全层</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>mKCP 传输方式不支持 REALITY。请使用“无”或 TLS。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>指纹</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>服务器名称（SNI）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>请输入有效的 IP 地址或域名</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>要使用新密钥重新创建 XRay 吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>XRay VLESS 设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>了解设置详情</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>传输方式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>安全层</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>流控（Flow）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>要重置设置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>所有 XRay 设置都将恢复为默认值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>设置已恢复为默认值。点击“保存”以在服务器上应用。</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>保存 XRay 配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>配置已保存</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>打开 XRay 配置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>配置导入成功</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>配置导入失败</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>XRay 配置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>基于当前设置创建配置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>JSON 格式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>尚无已保存的配置。
可基于当前设置创建一个。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>应用配置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>删除配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>要删除配置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>传输方式</translation>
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
        <translation>高级用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>mKCP 设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>传输时间间隔（毫秒）。有效范围：10–100。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>上行容量（MB/s）。最大值：2147483647。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>下行容量（MB/s）。最大值：2147483647。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>最大包大小（字节）。范围：576–1460。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>拥塞窗口倍数。最小值：1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>发送窗口（字节）。不得小于 mtu。留空则由 Xray 决定。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>HTTP 配置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>请输入有效的 IP 地址或域名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>停用 gRPC 头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>停用 SSE 头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>会话与序号</translation>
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
        <translation>上传数据在请求中的位置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>流量整形</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>上行分块大小（字节）。最大值：2147483647。0 = 关闭。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>最大缓冲 POST 数。范围：0–2147483647。</translation>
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
        <translation>填充与多路复用</translation>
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
        <translation>开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>范围</translation>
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
        <translation>默认</translation>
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
        <translation>maxConcurrency 和 maxConnections 只能设置其一</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>HTTP 保活周期。整数，可为负数。</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>您的服务器上已安装 DNS 服务，仅可通过 VPN 访问。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>DNS 地址与您的服务器地址相同。您可以在“设置”的“连接”选项卡中配置 DNS。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>要从服务器移除 %1 吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>无法从正在运行的服务器移除 CorvaneDNS</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>设置已锁定：连接超时（错误代码 %1）。请重新打开此页面重试。</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>代理标签必须正好是 32 个十六进制字符（0-9、A-F），或留空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>请输入有效的域名</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>请输入有效的 IPv4 地址</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>NAT 内部 IP：请输入有效的 IPv4 地址</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Telegram 连接链接</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>了解这些设置的详情</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>使用 Telegram 连接链接</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>已复制</translation>
    </message>
    <message>
        <location line="-562"/>
        <location line="+387"/>
        <source>QR</source>
        <translation>二维码</translation>
    </message>
    <message>
        <location line="-371"/>
        <source>Or enter the proxy details manually.</source>
        <translation>或手动输入代理信息。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>密钥</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>要从服务器移除 %1 吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>代理将被停止，所有用户都将失去访问权限。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>无法访问服务器，设置不可用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>基础密钥</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>未生成</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>生成新密钥</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>要生成新密钥吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>所有现有连接链接都将失效。用户需要新的链接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>公网主机 / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>留空则自动使用服务器 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>将保存为 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ 此项将覆盖连接链接中的服务器 IP。请确保此主机/域名指向您的服务器。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS 在 443 以外的端口上可能无法工作</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>请通过 %1 选择推广频道；标签为机器人消息中的 32 个十六进制字符，也可留空。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>推广频道标签（可选）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>来自 %1 的 32 个十六进制字符</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>代理标签必须正好是 32 个十六进制字符（0-9、A-F）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>代理标签必须正好是 32 个十六进制字符（0-9、A-F）。不使用时请留空。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>获取标签：</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>传输模式</translation>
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
        <translation>标准 MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>FakeTLS 域名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>域名会被编码进 FakeTLS 客户端密钥（ee + base_secret + hex(domain)）。该域名必须支持 HTTPS / TLS 1.3。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ 更改域名将使之前发放的所有 FakeTLS 连接链接失效。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>附加密钥</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>添加额外密钥，以便在不断开现有用户的情况下逐步迁移。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>网页链接</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>应用链接</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>添加附加密钥</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>工作进程模式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>FakeTLS 模式下工作进程数会自动设为 0。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>工作进程数</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>内部 IP</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>刷新诊断</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>公网端口可访问</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Telegram 上游可访问</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>已连接的客户端</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>上次配置刷新</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>统计接口</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>正在刷新…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>点击 ↻ 刷新诊断</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>更改设置后，代理连接链接也会改变，旧链接将失效。</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>MTProxy 设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>没有网络连接。请连接到互联网后再更改 MTProxy 设置。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy 已启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy 已停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>请先部署 MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>MTProxy 连接链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>删除 MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>启用 MTProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>启用 MTProxy 后才能编辑设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>新密钥已保存，将在 MTProxy 启动时生效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>服务器位于 NAT / Docker 网桥之后</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>如果您的服务器无法从互联网直接访问（例如 Docker 或私有网络），请启用此项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>外部 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>NAT 外部 IP：请输入有效的 IPv4 地址</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>要将远程 SFTP 文件夹挂载为本地磁盘，请执行以下步骤：&lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. 安装最新版本的 WinFsp。&lt;br&gt;2. 安装最新版本的 SSHFS-Win。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. 安装最新版本的 macFUSE。&lt;br&gt;2. 安装最新版本的 SSHFS。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>未挂载文件夹：服务器密钥未被信任。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>设置更新成功</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>SFTP 设置</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>在设备上挂载文件夹</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>详细说明</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>设置更新成功</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>SOCKS5 设置</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>更改连接设置</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>设置已锁定：连接超时（错误代码 %1）。请重新打开此页面重试。</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>没有网络连接。请连接到互联网后再更改 TProxy 设置。</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>请输入用于 TLS 证书的有效电子邮件地址</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy 已启动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy 已停止</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>TProxy 设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>了解 Telegram WEB 代理的详情</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>使用 Telegram WEB 代理链接</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>请先设置主机名</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>二维码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Telegram 连接链接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>TProxy WEB 代理链接</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>或手动输入代理信息。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>密钥</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>需要支持 WEB 的 Telegram 客户端（桌面版概念验证）。传统 MTProxy 链接将无法使用。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>删除 TProxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>要从服务器移除 %1 吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>代理将被停止，所有用户都将失去访问权限。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>启用 TProxy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>启用 TProxy 后才能编辑设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>无法访问服务器，设置不可用</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>将保存为 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>必填。请将 DNS A 记录指向此服务器，不要在前面使用 CDN。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ACME 电子邮件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy 用它来申请 Let&apos;s Encrypt 证书。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>承载模式</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>MTProxy 工作进程</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Telemt 设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>没有网络连接。请连接到互联网后再更改 Telemt 设置。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt 已启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt 已停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>请先部署 Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Telemt 连接链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>删除 Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>启用 Telemt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>启用 Telemt 后才能编辑设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>新密钥已保存，将在 Telemt 启动时生效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>手动设置公网 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>默认情况下，代理会自动检测其公网 IP。启用此项可手动覆盖，例如服务器位于 NAT / Docker 网桥之后时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>公网 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>公网 IP：请输入有效的 IPv4 地址</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>设置更新成功</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Tor 网站设置</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>网站地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>请使用 &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; 打开此地址。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>创建洋葱网站后，Tor 网络需要几分钟才能使其可用。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>配置 WordPress 时，请将此洋葱地址设为域名。</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>新闻与通知</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>关于 VadevodIVE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>开发者控制台</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>关闭应用</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>您使用的是最新版本的 VadevodIVE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>支持 Corvane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane 是一款免费的开源应用。如果您喜欢它，可以支持开发者。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Telegram 群组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>讨论功能</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>支持机器人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>获取应用使用帮助</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>提交评价和错误报告</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>查看源代码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>访问官方网站</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>复制版本号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>正在建立连接时无法更改服务器位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>存在活动连接时无法更改服务器位置</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>您的收藏中已有 %1 个位置。请移除一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>服务信息</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>订阅已过期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>订阅即将到期</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>续订</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>连接处于活动状态时无法解绑设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>本地代理运行时无法解绑设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>确定要解绑此设备吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>重新加载 API 配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>这将从您的订阅中解绑此设备。您随时可以在设备的订阅设置中点击“%1”来重新连接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>活动设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>管理当前已连接的设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>您可以在“支持”选项卡中找到标识符；对于旧版应用，请点击“+”，然后点击页面顶部的三个点。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (当前设备)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>支持标识： </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>上次更新： </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>如何在其他设备上连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Corvane 网站上的设置指南</translation>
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
        <translation>路由器</translation>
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
        <translation>保存 VadevodIVE 配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>配置文件 (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>配置文件已保存</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>配置已撤销</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>要生成新的 %1 配置文件吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>您之前的配置文件将失效，无法再用它连接</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>要撤销当前的 %1 配置文件吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>您的收藏中已有 %1 个位置。请移除一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>用于路由器设置或 CorvaneWG 应用</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>部分位置有新的配置可用。建议您更新文件</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>下载配置文件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>配置文件选项</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>%1 配置文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>生成新的配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>之前创建的文件将失效</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>撤销当前配置文件</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>已被其他服务器使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>运行中：127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>要重新加载 API 配置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>连接处于活动状态时无法重新加载 API 配置</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>确定要解绑此设备吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>重新加载 API 配置</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>这将从您的订阅中解绑此设备。您随时可以在设备的订阅设置中点击“%1”来重新连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>连接处于活动状态时无法解绑设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>本地代理运行时无法解绑设备</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>要从应用中移除吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>连接处于活动状态时无法移除服务器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>本地代理运行时无法移除服务器</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>订阅已过期</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>订阅即将到期</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>续订</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>订阅状态</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>活动连接</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>部分国家/地区的配置已更新。请下载并安装更新后的配置文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>订阅密钥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>用于在其他设备上连接</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>管理配置文件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>活动设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>管理当前已连接的设备</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>如何在其他设备上连接</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>解绑此设备</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>从应用中移除</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>保存 VadevodIVE 配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>配置文件 (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>配置文件已保存</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>%1 连接密钥</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>复制密钥</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>将密钥另存为文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>显示密钥文本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>%1 订阅密钥</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>要在 Corvane 应用中读取二维码，请在主菜单中点击 + → “二维码”</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>我们的技术支持专家随时为您提供帮助</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>账单与订单邮箱</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>支持标识</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>连接处于活动状态时无法更改分流设置</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>按应用分流</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>通过 VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>直连</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>列表中的应用不通过 VPN 访问</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>仅列表中的应用通过 VPN 访问</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>应用名称</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>开机自启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>每次设备启动时自动启动应用</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>应用启动时连接 VPN</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>以最小化方式启动应用（需开启开机自启）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>新闻通知</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>有未读新闻时显示通知图标</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>启动时检查应用新版本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>日志记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>重置设置并删除应用中的所有数据</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>要重置设置并删除应用中的所有数据吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>所有设置都将恢复为默认值。服务器上已安装的所有 VadevodIVE 服务将保留。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>连接处于活动状态时无法重置设置</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>备份文件 (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>保存备份文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>备份文件已保存</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>打开备份文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>要从备份文件导入设置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>当前所有设置都将被重置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>连接处于活动状态时无法从备份恢复设置</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>备份您的配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>您可以将设置保存到备份文件，以便下次安装应用时恢复。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>备份将包含您添加到 VadevodIVE 的所有服务器的密码和私钥。请将其保存在安全的地方。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>从备份恢复</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>使用 CorvaneDNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>如果服务器上已安装 CorvaneDNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS 服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>未使用或未安装 CorvaneDNS 时</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>按网站分流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>允许您选择哪些网站通过 VPN 访问</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>阻止不经过 VPN 的网络连接</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>首选 DNS 不能为空</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>设置已保存</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>要恢复默认 DNS 设置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>设置已重置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>默认服务器不支持自定义 DNS</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS 服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>如果未使用或未安装 CorvaneDNS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>连接处于活动状态时无法更改 KillSwitch 设置</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>启用后可确保网络流量经过安全的 VPN 隧道，防止连接中断时意外暴露您的 IP 和 DNS 查询</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>软 KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>VPN 意外断开时阻止访问互联网</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>DNS 例外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>KillSwitch 生效时，此处列出的 DNS 服务器仍可访问。</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>地址文件 (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>打开地址文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>保存地址</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>DNS 例外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>KillSwitch 生效时，此处列出的 DNS 服务器仍可访问</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>删除 %1？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>导入/导出地址</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>将导入的地址添加到现有地址中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>替换地址列表</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>保存地址列表</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>端口为必填项</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>端口必须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>端口 %1 已被此设备占用。请选择其他端口</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>端口已保存：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>本地代理仅适用于 Corvane Premium</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>无法确定当前服务器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>已为其他服务器启用本地代理</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>无法启用本地代理。请检查端口（%1-%2）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>本地代理已停止</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>端口 %1 已被占用，已选择空闲端口 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN 已关闭。本地代理运行中：127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>本地代理运行中：127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>某些应用（例如浏览器扩展）可以通过此代理而非 VPN 使用高级版服务。VPN 和本地代理同一时间只能启用一个。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>本地代理已在“%1”上运行。请先在那里关闭，才能用于此服务器</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>地址和端口</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>已复制：127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>日志文件 (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>日志文件已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>日志保存失败。请稍后重试</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>隧道</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>暂无日志</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>压缩文件 (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>要清除所有日志吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>应用和隧道日志将从设备中删除，且无法恢复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>日志已清除</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>日志文件已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>日志保存失败。请稍后重试</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>日志记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>日志可帮助技术支持找出问题所在</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>记录日志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>记录将在 14 天后关闭，日志会被删除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>隧道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>连接事件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>应用事件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>保存所有日志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>包含两种日志的 .zip 压缩文件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>清除所有日志</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>新闻与通知</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>连接处于活动状态时无法重启服务器</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>所有已安装的容器均已添加到应用中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>未发现新安装的容器</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>某些更新（例如新内核）需要重启后才能生效。要立即重启服务器吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>检查服务器上之前安装的 Corvane 服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>如果它们未显示，则将其添加到应用中</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>更新服务器软件包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>使用发行版的包管理器安装系统更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>要更新服务器上的软件包吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>更新可能需要几分钟。服务器上的 Corvane 服务可能会短暂重启。服务器不会重启。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>正在更新 %1 上的软件包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>可能需要几分钟</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>重启服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>要重启服务器吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>重启过程大约需要 30 秒。确定要继续吗？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>从应用中移除服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>要从应用中移除该服务器吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>服务器上已安装的所有 VadevodIVE 服务将保留。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>连接处于活动状态时无法移除服务器</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>清除服务器上的 Corvane 软件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>要清除服务器上的 Corvane 软件吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>您与之分享过连接的所有用户将无法再连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>连接处于活动状态时无法清除服务器上的 Corvane 软件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>忘记已保存的服务器密钥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>仅在服务器重建或其 SSH 密钥更换后使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>要忘记已保存的服务器密钥吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>下次连接时服务器出示的密钥将被信任并保存。仅在您清楚服务器密钥为何更改时才这样做。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>管理</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>此协议已不再受支持。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0 已过时，不包含最新的安全改进，但仍可继续使用。建议在服务器上部署新容器，迁移到 CorvaneWG 3.1，以获得更强的协议安全性</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>%1 连接设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>点击“连接”按钮以创建连接配置</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>%1 服务器设置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>清除配置档案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>要清除 %1 配置档案吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>仅删除此设备上的连接配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>存在活动连接时无法清除 %1 配置档案</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>要从服务器移除 %1 吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>您与之分享过连接的所有用户将无法再连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>无法移除活动容器</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>网站文件 (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>连接处于活动状态时无法更改分流设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>默认服务器不支持分流功能</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>打开网站文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>保存网站</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>分流</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>通过 VPN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>直连</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>列表中的地址不通过 VPN 访问</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>仅此处列出的网站通过 VPN 访问</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>移除 %1？</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>网站或 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>将导入的网站添加到现有网站中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>替换网站列表</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>保存网站列表</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>清空网站列表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>要清空网站列表吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>所有网站都将从列表中移除。</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>免费功能</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>开始 %n 天免费试用</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>订阅 — %1 / %2</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>免费试用 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>更改套餐</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>高级版功能</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiServicesList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiServicesList.qml" line="+60"/>
        <source>VPN by Corvane</source>
        <translation>Corvane VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN service that suits your needs.</source>
        <translation>选择适合您需求的 VPN 服务。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>请输入有效的电子邮件地址</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>用于管理您的订阅</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>我们将为您的试用订阅创建账户，并将重要的订阅动态发送到此邮箱</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>打开备份文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>备份文件 (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>配置文件 (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>日志文件 (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>日志文件已保存</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>粘贴密钥、添加配置文件或扫描二维码</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>粘贴密钥</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>其他连接方式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>Corvane VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>连接 VPN 的最简单方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>自建 VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>在您自己的服务器上配置 Corvane VPN</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>包含连接设置的文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>我什么都没有</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Corvane 网站</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>启用日志</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>导出客户端日志</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>支持标识</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP 地址不能为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>登录名不能为空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>密码/私钥不能为空</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>配置您的服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>您需要服务器的登录凭据。请输入服务器 IP 和密码</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>服务器 IP 地址 [:端口]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>SSH 用户名</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>密码或 SSH 私钥</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>SSH 密钥要求：支持 PEM 格式的 ED25519 和 RSA 密钥。请粘贴完整私钥，包括 BEGIN/END 行。如果您的密钥无法使用，请生成一个兼容的密钥</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>没有服务器？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - 无需复杂设置的 VPN 服务器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>如何运行您自己的 VPN 服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>从哪里获取连接数据，以及购买 VPS 的分步说明</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>您输入的所有数据都将严格保密，不会分享或透露给 Corvane 或任何第三方</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>选择安装类型</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>选择 VPN 协议</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>跳过设置</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>通常不超过 5 分钟</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>该服务器已添加到应用中</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane 检测到您的服务器当前正忙于安装其他软件。Corvane 的安装将暂停，直到服务器完成其他软件的安装</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>取消安装</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>请输入用于 TLS 证书的有效电子邮件地址</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>正在安装 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>了解详情</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>网络协议</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>将保存为 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ACME 电子邮件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>需要 DNS A 记录，以及可从互联网访问的空闲端口 443（HTTPS）和 80（ACME）。如果任一端口被占用或被阻止，代理将无法工作。传统 Telegram MTProxy 链接将无法使用。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN 协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>请选择对您最重要的一个。之后您还可以安装其他协议和附加服务，例如 DNS 代理和 SFTP。</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>将摄像头对准二维码并保持几秒钟。 </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>开始吧</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>连接密钥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>以 vpn://... 开头的一行文本</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>新连接</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>收起内容</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>显示内容</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>启用 WireGuard 混淆。如果您的网络运营商屏蔽了 WireGuard，此功能可能有用。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>请仅使用来自可信来源的连接代码。公开来源的代码可能是为了窃取您的数据而创建的。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>创建日期：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>最近握手：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>已接收数据：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>已发送数据：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>允许的 IP：%1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>客户端名称</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>此字段不能为空</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>用于 VadevodIVE 应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>保存 VadevodIVE 配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>OpenVPN 原生格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>保存 OpenVPN 配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>WireGuard 原生格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>保存 WireGuard 配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>CorvaneWG 原生格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>保存 CorvaneWG 配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>XRay 原生格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>保存 XRay 配置</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>要撤销用户 %1 的配置吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>该用户将无法再连接到您的服务器。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>连接到 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>%1 的连接设置文件</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>配置已撤销</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>分享 VPN 访问权限</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>分享 VPN 访问权限，但不授予服务器管理权限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>新客户端</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>连接格式</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>分享服务器和 VPN 的完全访问权限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>用于您自己的设备，或分享给您信任的、可管理服务器的人。</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>保存 VadevodIVE 配置</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>配置文件 (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>复制配置字符串</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>显示连接设置</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>要在 Corvane 应用中读取二维码，请在主菜单中点击 + → “二维码”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>此配置过大，无法生成二维码。请分享文件或复制连接设置。</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>访问 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>%1 的访问设置文件</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>服务器和 VPN 的完全访问权限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>我们建议仅对您自己的其他设备使用服务器的完全访问权限。
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>如果您将完全访问权限分享给他人，他们可以在服务器上删除和添加协议与服务，这会导致所有用户的 VPN 无法正常工作。 </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>要忘记已保存的服务器密钥吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>日志记录已在 14 天后停用，日志文件已删除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>已从备份文件恢复设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>日志记录已启用。它会在 14 天后自动关闭，届时所有日志文件将被删除。</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>下载完成，请安装更新</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>无法下载更新。请从 %1 手动下载</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>暂无更新说明</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>改进</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>修复</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>更新应用</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>私钥密码短语</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>存在活动连接时无法更改设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>要保存设置吗？</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>您与之分享过连接的所有用户将无法再连接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>仅更改此设备的设置</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>错误代码：%1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (版本 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (版本 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (版本 1.5)</translation>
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
        <translation>REALITY 是由 XRay 开发者打造的创新协议，专为应对高强度的互联网审查而设计。REALITY 在 TLS 握手阶段识别审查系统，将可疑流量无缝重定向到 www.wikipedia.org 等合法网站，同时提供真实的 TLS 证书。这使 VPN 流量无需特殊配置即可与普通网页流量融为一体、难以区分。
与 VMess、VLESS 和 XTLS-Vision 等较早的协议不同，REALITY 内置先进的“敌我识别”机制，可有效防御 DPI 和其他流量分析手段。

特点：
* 抵御主动探测和 DPI 检测
* 无需特殊配置即可伪装流量
* 在审查严格的地区非常有效
* 设备耗电极低
* 基于 TCP 协议运行</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>将安装 CorvaneWG 协议。它连接速度快，即使在最复杂的网络条件下也能稳定运行。</translation>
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
        <translation>Tor 网络中的网站</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>SFTP 文件共享服务</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>SOCKS5 代理服务器</translation>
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
        <translation>CorvaneWG 是 Corvane 基于 WireGuard 打造的专用协议。它连接速度快，即使在最复杂的网络条件下也能稳定运行。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard：流行的 VPN 协议，性能高、速度快、功耗低。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN 是最流行的 VPN 协议，配置选项灵活。它使用自有的安全协议，并通过 SSL/TLS 交换密钥。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>此协议已不再受支持。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec：现代、稳定的协议，速度略快于其他协议，信号中断后可恢复连接。最新版本的 Android 和 iOS 原生支持该协议。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>XRay 搭配 REALITY 可将 VPN 流量伪装成网页流量，并防御主动探测。它极难被检测，且速度很快。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>一键式在 Tor 网络上部署 WordPress 网站。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>用您自己的 DNS 服务器替换当前 DNS 服务器，以提升隐私保护水平。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>在您的服务器上创建文件库，安全地存储和传输文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Telegram MTProto 代理服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Telegram MTProto 代理（Telemt，Rust）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Telegram WEB 代理（tproxy-server）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN 是最流行、最可靠的 VPN 协议之一。它使用 SSL/TLS 加密，支持多种设备和操作系统，并且由于开源，社区会持续对其改进。它在速度和安全性之间取得了良好平衡，但很容易被 DPI 系统识别，因而容易被封锁。

特点：
* 可在所有 VadevodIVE 平台上使用
* 移动设备耗电正常
* 可针对不同设备和操作系统灵活定制
* 同时支持 TCP 和 UDP 协议</translation>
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
        <translation>WireGuard 是一种现代、精简的 VPN 协议，可在所有设备上提供稳定的连接和出色的性能。它使用固定的加密设置，与 OpenVPN 相比延迟更低、数据传输速度更快。但由于其独特的数据包特征，WireGuard 很容易被 DPI 系统识别，因而容易被封锁。

特点：
* 可在所有 VadevodIVE 平台上使用
* 移动设备功耗低
* 只需极少配置
* 容易被 DPI 系统检测（容易被封锁）
* 基于 UDP 协议运行</translation>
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
        <translation>CorvaneWG 是一种基于 WireGuard 的现代 VPN 协议，兼具精简的架构和在所有设备上的高性能。它通过先进的混淆技术解决了 WireGuard 的主要弱点（容易被 DPI 系统检测），使 VPN 流量与普通互联网流量无法区分。

CorvaneWG 是追求快速、隐蔽 VPN 连接的用户的绝佳选择。

特点：
* 可在所有 VadevodIVE 平台上使用
* 移动设备耗电低
* 只需极少设置
* 流量分析系统（DPI）无法检测
* 基于 UDP 协议运行</translation>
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
        <translation>IKEv2 结合 IPSec 加密，是一种现代、可靠的 VPN 协议。它在切换网络或设备时能快速重连，非常适合多变的网络环境。它具有良好的安全性和速度，但很容易被 DPI 系统识别，因而容易被封锁。

特点：
* 在 VadevodIVE 中仅适用于 Windows
* 移动设备耗电低
* 只需极少配置
* 可被 DPI 分析系统检测（容易被封锁）
* 基于 UDP 协议运行（端口 500 和 4500）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS 服务</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>安装完成后，Corvane 将在您的服务器上

创建文件存储。您可以使用
FileZilla 或其他 SFTP 客户端访问它，也可以将磁盘挂载到您的设备上，
直接在设备上访问。

更多详细信息，
请参阅支持部分中的“创建 SFTP 文件存储”。 </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Telegram MTProto 代理服务器。允许 Telegram 客户端使用 MTProto 协议通过您的服务器连接。支持 FakeTLS 模式，可绕过基于 DPI 的封锁。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>由 Telemt（Rust）驱动的 Telegram MTProto 代理。支持安全模式和 TLS 前置模式，可选流量伪装。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Telegram WEB 代理。客户端通过 HTTPS 连接到主机名，服务器将流量中继到官方 MTProxy。需要域名、80 和 443 端口，以及支持 WEB 的 Telegram 应用。</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>功能未实现</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>后台服务未运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>当前平台不支持所选协议</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>无法保存该设置；设置保持不变。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>服务器检查失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>服务器端口已被占用。请检查其他软件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>服务器错误：缺少 Docker 容器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>服务器错误：Docker 运行失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>用户已取消安装</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>该用户不是 sudo 组成员</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>服务器错误：包管理器出错</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>服务器上未预装 sudo 软件包</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>无法访问服务器用户的主目录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers 中不允许此操作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>需要该用户的密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Docker 错误：runc 无法在 cgroups v2 上运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>服务器错误：cgroup 挂载点不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Docker 错误：已达到拉取速率限制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>服务器错误：Linux 内核版本过旧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>服务器错误：XRay 服务器配置无效或无法读取</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>服务器错误：XRay 服务器没有 VLESS 客户端</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>服务器错误：无法从服务器读取 XRay Reality 密钥</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>服务器错误：此服务器上可安装的默认容器运行时不受支持。
请在服务器上手动安装 Docker Engine 后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>容器运行时错误：容器运行时服务未运行。
请检查服务器上的容器运行时服务，或等待约一分钟后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>服务器错误：无法保留服务器上存储的 XRay 密钥。设置未更改，现有配置仍可使用。请检查服务器是否可访问，然后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>服务器错误：无法在 XRay 服务器上创建 TLS 证书。之前的设置保持不变。请重试，或改用 Reality。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>服务器错误：XRay 拒绝了新配置。未做任何更改，服务器仍使用之前的设置运行。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>服务器错误：XRay 无法使用新配置启动。已恢复之前的设置，服务器已重新运行。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>服务器错误：XRay 不接受连接，且无法恢复之前的配置。服务器需要处理：请通过 SSH 检查，或重新安装该协议。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>服务器错误：无法删除之前的数据卷。在其上安装会沿用旧密钥，您打算撤销的配置将继续可用。请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>服务器错误：XRay 无法在服务器上生成密钥。请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>旧的 XRay 容器无法启动，因此无法保留其密钥。应用这些设置将使用新密钥重新创建容器，所有现有配置都将失效。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>设置未发送：端口必须是 1 到 65535 之间的数字</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>设置未发送：VPN 地址子网必须是 IPv4 地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>设置未发送：主机名或域名只能包含字母、数字、连字符和点</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>设置未发送：公网主机必须是其他设备可访问的主机名或 IP 地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>设置未发送：垃圾包或魔数头参数必须是数字或范围，例如 100-200</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>设置未发送：电子邮件地址无效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>服务器错误：正在运行的 VPN 服务未接受此更改，未签发任何内容。请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>服务器错误：部分容器未能移除。应用中的列表未更改；请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>服务器错误：无法移除该容器。应用中的列表未更改；请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>服务器错误：服务器未接受重启命令。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>服务器错误：无法启动或停止该服务。该服务在应用中的状态未更改。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>服务器错误：容器无法保持运行（已停止或在不断重启）。请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>服务器错误：发送到服务器的文件未完整送达（服务器磁盘是否已满或为只读？）。未重新加载任何内容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>服务器错误：更改后无法重启 VPN 服务。请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>服务器错误：无法在服务器上生成客户端证书。未签发任何内容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>服务器错误：Docker 的容器运行时拒绝启动该容器。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>服务器错误：服务器磁盘已无剩余空间。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>服务器错误：无法续期服务器证书或撤销列表。一旦过期，客户端将被拒绝连接；请检查服务器后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>服务器错误：服务未能在其容器中启动。正在应用的设置未被保留。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>服务器错误：安装步骤“内部网络”失败：容器无法加入服务器上本程序的网络。未完成的容器已被移除；请检查服务器上的 Docker 并重新安装。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>服务器错误：安装步骤“隧道设备”失败：无法创建容器的隧道设备。未完成的容器已被移除；请重新安装。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>服务器错误：安装步骤“证书颁发机构”失败：无法创建服务器的证书颁发机构和密钥。未完成的容器已被移除；请重新安装。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>服务器错误：安装步骤“配置”失败：服务的文件未写入容器。未完成的容器已被移除；请重新安装。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>服务器警告：服务器的证书颁发机构即将到期且无法续期。请在该日期之前在服务器上重新安装协议；之后客户端将被拒绝。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>SSH 请求被拒绝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>SSH 请求被中断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>SSH 内部错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>私钥无效或密码短语错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>不支持所选私钥格式，请使用 openssh ED25519 或 PEM 类型的密钥</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>连接服务器超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>连接被拒绝：服务器的 SSH 端口没有响应</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>主机不可达：没有通往服务器的网络路由</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>找不到主机名：请检查服务器地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>自上次连接以来，服务器的身份已发生变化。如果服务器未曾重建，可能有人正在拦截此连接。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>SCP 错误：一般性故障</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>缺少 OpenVPN 配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>OpenVPN 管理服务器错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>缺少 OpenVPN 可执行文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Corvane 辅助服务错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>隧道守护进程没有响应：请检查它是否已安装并正在运行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>未能及时建立连接：VPN 服务器没有响应</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>后台服务已停止，因此连接已结束</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>无法解析服务器名称：请检查网络连接和服务器地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>隧道守护进程无法建立隧道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>后台服务无法启动 VPN 程序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch 已开启，但无法获取隧道的地址：已结束连接，而不是让其处于无保护状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch 已开启，但后台服务无法启用它：已结束连接，而不是让其处于无保护状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>后台服务未及时响应，因此连接已结束</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>隧道进程未及时响应，因此连接已结束</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN 已停止，因此连接已结束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>隧道守护进程在连接建立之前结束了连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>无法连接：另一个 VPN 连接处于活动状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN 因致命错误而停止；日志中有其消息</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>无法设置 OpenVPN TAP 网络适配器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>VPN 地址池错误：没有可用地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL 出错</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Xray 引擎未启动或意外停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>隧道设备的辅助程序（tun2socks）意外停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>该配置不包含任何容器和连接服务器所需的凭据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>无法打开配置文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>未安装 VPN 协议。
请先安装 VPN 容器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>无法在此处导入备份文件。请改用“从备份恢复”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>备份文件已损坏或格式无效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>此旧版 Corvane 订阅格式已不再受支持</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>此协议已不再受支持。请选择其他协议，或在服务器设置中移除此容器。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>此配置由较新版本的应用创建，无法完全支持。请更新应用</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>配置大于 1 MiB，未导入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>备份过大，无法恢复：最多可包含 10,000 台服务器，总大小不超过 64 MiB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>备份中的部分配置未能恢复，因为它们需要较新版本的应用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>无法使用此 OpenVPN 配置文件：其中包含本应用不执行的行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>无法使用此 OpenVPN 配置文件引用的某个文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>此 OpenVPN 配置文件引用了这台计算机上的文件，而连接时已不再读取该文件。请重新导入该配置文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>该配置需要本程序不支持的设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>链接必须以小写的协议开头（例如 vless://），前面不能有任何内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>服务器地址既不是 IP 地址也不是主机名：请重新导入服务器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>这是 XRay 设置文件，而非连接配置。请在“XRay 配置”页面使用“导入设置”导入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>VPN 连接错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>从 API 获取配置时出错</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>此配置已添加到应用中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>服务器返回了空配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>API 请求的服务器响应超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>发生 SSL 错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>缺少 CGW 公钥</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>无法解密响应数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>缺少可用服务列表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>已超出订阅允许的配置数量上限</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>请更新应用以使用此功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>您的 Corvane Premium 订阅已过期。
请查看您的邮箱以获取续订说明。
如果您未收到邮件，请联系我们的技术支持。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>无法处理购买</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>未找到有效订阅</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>未找到已购买的订阅。请先购买订阅</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>此电子邮件地址已用于激活试用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>需要进行 CAPTCHA 验证</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA 不正确。请重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA 已刷新。请重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>请求过多。请稍后重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>没有可恢复的购买项目。如果您有有效订阅，请确保登录的是购买时使用的同一账户。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>您的付款正在等待确认。请完成付款，然后恢复您的订阅。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>此版本未连接到托管服务</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>QFile 错误：无法打开文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>QFile 错误：读取文件时出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile 错误：无法访问文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>QFile 错误：发生未指明的错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>QFile 错误：发生致命错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>QFile 错误：操作已中止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>用户已取消交易</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>结算错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Google Play 内部错误，请稍后重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>结算服务不可用，请稍后重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>您已拥有此订阅</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>所请求的订阅无法购买</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>操作期间发生网络错误，请检查互联网连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>SFTP 服务</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI 过短</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>不支持 ss 插件 %1</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>基于 Shadowsocks 的 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>基于 Shadowsocks 的传输 %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>找不到加密方式与密码之间的冒号分隔符</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>找不到密码与主机名之间的 @ 分隔符</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>找不到主机名与端口之间的冒号分隔符</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>链接中未指定服务器地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>链接中未指定加密方法或密码</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>加密方式 %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>ssd 链接无效：应以 ssd:// 开头</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>ssd 链接无效：base64 解析失败</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>ssd 链接无效：JSON 解析失败</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>ssd 链接无效：JSON：字段 %1 必须存在</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>ssd 链接无效：JSON：字段 %1 必须为“string”类型</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>ssd 链接无效：JSON：字段 %1 必须是有效的端口号</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>ssd 链接无效：v2ray-core 不支持 rc4-md5 加密</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>ssd 链接无效：JSON：缺少加密方法或密码</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>ssd 链接无效：JSON：字段 %1 必须是数组</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>跳过无效的 ssd 服务器：服务器必须是对象</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>跳过无效的 ssd 服务器：缺少必需字段 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>跳过无效的 ssd 服务器：字段 %1 应为“string”类型</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>已跳过订阅中的服务器 %1：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>其密码不是文本。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>没有地址或端口。</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>VMess 字符串应以“vmess://”开头</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>VMess 字符串应为有效的 base64 字符串</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON 不能为空</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add 不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id 不存在。</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>不支持安全层 %1</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>vmess:// URL 无效</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>无效的 streamSettings 协议： </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>加密的 Client Hello（ech）</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>链接中未指定密码</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>不支持传输方式 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>安全层 %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>原始 TCP 上的伪装头（headerType=%1）</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>链接中未指定 REALITY 公钥（pbk）</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>已保存的密钥：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>服务器当前出示的密钥：%1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>数据为空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>数据嵌套过深或过大</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>数据在完整之前就结束了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>位置 %1 附近有意外的文本</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>请在 %1 之前重新安装。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>自 %1 起客户端将被拒绝。</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1 未能在其容器中启动。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>其最后几行日志：</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>高级版专享</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>无法读取已保存的允许 DNS 服务器列表。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>无法读取已保存的 DNS 服务器。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>无法读取已保存的路由模式；在选择模式之前，所有流量都通过 VPN。</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>无法读取已保存的已读新闻列表。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>无法读取已保存的 XRay 配置。</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>无法读取已保存的网站列表。</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>无法读取已保存的应用列表。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>无法读取已保存的收藏位置。</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>无法写入文件夹 %1（%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>无法写入该文件（%1）</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>设置文件未能完整读取。</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1其原样副本已保存在 %2；程序将使用已读取的内容继续运行。</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>无法读取部分设置。</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>无法写入文件（%1）</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 无法保留其副本；程序将使用能读取的内容继续运行，不会更改无法读取的任何内容。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>设置的更改无法保存到 %1：%2。程序退出时这些更改将丢失。</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>该文件是符号链接，程序不会通过符号链接写入</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取文件（%1）</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>已存储的服务器列表未能完整读取。</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>选择语言</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>服务器地址为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>IPv6 地址在“%”之后只能写简单的接口名称或编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>既不是完整写出的 IP 地址，也不是由字母、数字、连字符和点组成的主机名</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>订阅已过期。请续订</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>订阅即将到期</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>服务器设置</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>正在尝试建立连接时无法更换服务器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>存在活动连接时无法更换服务器</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>旧版 API v1 配置已不再受支持。请移除此服务器以继续。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>请使用移除操作删除此旧版配置。</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>请输入 IPv4 或 IPv6 地址，例如 1.1.1.1 或 2606:4700:4700::1111</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>所有设置已恢复为默认值</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>无法保存文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>排序</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>按地区</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>按字母顺序</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>%1 订阅已过期</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>请续订以继续使用 VPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>续订</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>此电子邮件地址已用于激活试用。喜欢这项服务吗？升级到高级版</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>API 配置已移除</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>服务器“%1”已移除</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1 安装成功。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>API 配置已重新加载</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>已成功将连接国家/地区更改为 %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>请输入图片中的数字以继续</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>继续即表示您同意&lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;使用条款&lt;/a&gt;和&lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;隐私政策&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>请输入有效的值</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>此字段不能为空</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>如果更新无法安装，请联系我们</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>我们会在聊天中回复</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>支持邮箱</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>手动下载更新</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>正在断开连接...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>您与之分享过连接的所有用户将无法再连接，您需要重新分享连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>服务器配置将被更新。您与之分享过连接的所有用户将无法再连接，您需要重新分享连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>服务器配置将被更新。如果服务器上的 XRay 版本过旧，容器将以当前版本重新创建；已分享的连接仍可继续使用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>现在不会更改服务器。新设置将在下次连接时生效。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI：请输入有效的 IP 地址或域名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>主机：请输入有效的 IP 地址或域名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux：maxConcurrency 和 maxConnections 只能设置其一</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>JSON 格式无效</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>要保存设置吗？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>存在活动连接时无法更改设置</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>该链接使用了本程序不支持的 %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>已略过链接的“%1”设置。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>链接中的 IPv6 地址缺少右方括号。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>链接地址后面跟着的不是端口。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>链接的端口不是数字。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>VLESS 链接应以 vless:// 开头</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>链接的 XHTTP 设置（extra）不是 JSON 对象。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>XHTTP 设置“%1”</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>链接的 XHTTP 设置“%1”的值类型错误。</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>主机为空</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>该链接不是格式正确的地址。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>缺少端口</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>原始 TCP 上的伪装头（headerType=%1）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>不支持传输方式 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>不支持安全层 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>链接中未指定 REALITY 公钥（pbk）</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>缺少 UUID</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>请输入不带端口的地址：端口有单独的输入框</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4 地址由四个 0 到 255 之间的数字组成，不带前导零</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>其他设备无法访问环回地址、未指定地址、链路本地地址或组播地址</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>请输入不带接口名称的 IPv6 地址</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>这不是有效的 IPv6 地址</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>端口必须在 1 到 65535 之间，且不能带前导零</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU 必须在 576 到 65535 之间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU 必须在 576 到 65535 之间，且不能带前导零</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>请输入主机名</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>主机名不能包含空格</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>主机名最多 253 个字符</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>此名称无法转换为 ASCII 主机名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>主机名的每一部分由 1 到 63 个字母、数字或连字符组成，且不能以连字符开头或结尾</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>请输入完整的主机名，例如 vpn.example.com</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>证书需要主机名，而不是 IP 地址</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>请输入主机名或 IP 地址</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>此订阅格式已不再受支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>此旧版 Corvane 订阅类型无法在此版本的应用中用于连接。
请从应用中移除该服务器以继续。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>连接处于活动状态时无法移除服务器</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>无法读取配置文件引用的文件 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>无法读取配置文件引用的以下文件：%1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>配置文件以相对路径引用文件 %1：请从其所在文件夹打开该配置文件</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>配置文件引用的文件 %1 位于配置文件所在文件夹之外</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>配置文件引用的文件 %1 通过符号链接 %2 访问，该链接可能由其他帐户创建或更改</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>配置文件引用的文件 %1 需经由符号链接访问</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>配置文件引用的文件 %1 属于其他帐户</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>配置文件引用的文件 %1 不是普通文件</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>配置文件引用的文件 %1 不是密钥文件或凭据文件</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>配置文件在 &lt;connection&gt; 块中指定了代理凭据文件 %1，OpenVPN 无法在该处内联读取凭据</translation>
    </message>
</context>
</TS>
