<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AlertDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/AlertDialogType.qml" line="+15"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AllowedDnsUiController</name>
    <message>
        <location filename="../app/ui/alloweddnsuicontroller.cpp" line="+42"/>
        <source>The address does not look like a valid IP address</source>
        <translation>올바른 IP 주소가 아닌 것 같습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New DNS server added: %1</source>
        <translation>새 DNS 서버 추가됨: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DNS server already exists: %1</source>
        <translation>이미 있는 DNS 서버입니다: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS server removed: %1</source>
        <translation>DNS 서버 제거됨: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to parse JSON data from file: %1</source>
        <translation>파일의 JSON 데이터를 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array in file: %1</source>
        <translation>파일의 JSON 데이터가 배열이 아닙니다: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import completed</source>
        <translation>가져오기 완료</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export completed</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t save file: %1</source>
        <translation>파일을 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ApiAccountInfoModel</name>
    <message>
        <location filename="../models/apiaccountinfomodel.cpp" line="+23"/>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 out of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>ApiServicesModel</name>
    <message>
        <location filename="../models/apiservicesmodel.cpp" line="+56"/>
        <source>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;Not available in your region. If you have VPN enabled, disable it, return to the previous screen, and try again.&lt;/a&gt;</source>
        <translation>&lt;p&gt;&lt;a style=&quot;color: #EB5757;&quot;&gt;현재 지역에서는 사용할 수 없습니다. VPN이 켜져 있다면 끈 뒤 이전 화면으로 돌아가 다시 시도하세요.&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AppSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/appsplittunnelinguicontroller.cpp" line="+69"/>
        <source>Application added: %1</source>
        <translation>앱 추가됨: %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The application has already been added</source>
        <translation>이미 추가된 앱입니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The selected applications have been added</source>
        <translation>선택한 앱이 추가되었습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Application removed: %1</source>
        <translation>앱 제거됨: %1</translation>
    </message>
</context>
<context>
    <name>BackButtonType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/BackButtonType.qml" line="+9"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>CaptchaDialogType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/CaptchaDialogType.qml" line="+13"/>
        <source>Enter the digits from the image to continue</source>
        <translation>계속하려면 이미지의 숫자를 입력하세요</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digits from the image</source>
        <translation>이미지의 숫자</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>CascadeSettings</name>
    <message>
        <location filename="../app/ui/qml/Components/CascadeSettings.qml" line="+32"/>
        <source>Cascade connection</source>
        <translation>캐스케이드 연결</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server&apos;s address and port. Existing configs are not changed</source>
        <translation>캐스케이드 엔드포인트와 포트는 이 서버로 트래픽을 전달하는 진입 서버의 주소와 포트입니다. 새 클라이언트 구성은 이 서버의 주소와 포트 대신 여기에 연결합니다. 기존 구성은 변경되지 않습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cascade endpoint</source>
        <translation>캐스케이드 엔드포인트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will be saved as %1</source>
        <translation>%1(으)로 저장됩니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cascade port</source>
        <translation>캐스케이드 포트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
</context>
<context>
    <name>ConfigContentSheet</name>
    <message>
        <location filename="../app/ui/qml/Components/ConfigContentSheet.qml" line="+42"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>ConnectButton</name>
    <message>
        <location filename="../app/ui/qml/Components/ConnectButton.qml" line="+58"/>
        <source>Unable to disconnect during configuration preparation</source>
        <translation>구성을 준비하는 동안에는 연결을 해제할 수 없습니다</translation>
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
        <translation>연결</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+18"/>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preparing...</source>
        <translation>준비 중...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnecting...</source>
        <translation>연결 해제 중...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting...</source>
        <translation>다시 연결 중...</translation>
    </message>
</context>
<context>
    <name>ContextMenuType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ContextMenuType.qml" line="+25"/>
        <source>C&amp;ut</source>
        <translation>잘라내기(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;SelectAll</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
</context>
<context>
    <name>CountriesEmptyState</name>
    <message>
        <location filename="../app/ui/qml/Components/CountriesEmptyState.qml" line="+14"/>
        <source>Nothing found in &quot;%1&quot;</source>
        <translation>&quot;%1&quot;에 대한 검색 결과가 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing found. Check the spelling or change your query</source>
        <translation>검색 결과가 없습니다. 철자를 확인하거나 검색어를 바꿔 보세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No locations available yet</source>
        <translation>아직 사용할 수 있는 위치가 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show all</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>CountryRegionNames</name>
    <message>
        <location filename="../app/ui/qml/Config/CountryRegionNames.qml" line="+8"/>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Americas</source>
        <translation>아메리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oceania</source>
        <translation>오세아니아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special</source>
        <translation>특수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Northern Europe</source>
        <translation>북유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Europe</source>
        <translation>서유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central &amp; Eastern Europe</source>
        <translation>중동부 유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Europe</source>
        <translation>남유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Asia</source>
        <translation>서아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Asia</source>
        <translation>중앙아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Asia</source>
        <translation>남아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Asia</source>
        <translation>동아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South-eastern Asia</source>
        <translation>동남아시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central America</source>
        <translation>중앙아메리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caribbean</source>
        <translation>카리브해</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>남아메리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Northern Africa</source>
        <translation>북아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Western Africa</source>
        <translation>서아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Africa</source>
        <translation>중앙아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eastern Africa</source>
        <translation>동아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southern Africa</source>
        <translation>남아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Australia and New Zealand</source>
        <translation>오스트레일리아 및 뉴질랜드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melanesia</source>
        <translation>멜라네시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micronesia</source>
        <translation>미크로네시아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polynesia</source>
        <translation>폴리네시아</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nordic countries</source>
        <translation>북유럽 국가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baltic states</source>
        <translation>발트 3국</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>United Kingdom and Ireland</source>
        <translation>영국 및 아일랜드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southwestern Europe</source>
        <translation>남서유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeastern Europe</source>
        <translation>남동유럽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caucasus and Turkey</source>
        <translation>캅카스 및 튀르키예</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabian Peninsula</source>
        <translation>아라비아반도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levant and Mesopotamia</source>
        <translation>레반트 및 메소포타미아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater Antilles</source>
        <translation>대앤틸리스 제도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesser Antilles</source>
        <translation>소앤틸리스 제도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bahamas and Southern Caribbean</source>
        <translation>바하마 및 남카리브해</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sahel</source>
        <translation>사헬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gulf of Guinea</source>
        <translation>기니만</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atlantic West Africa</source>
        <translation>대서양 연안 서아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>East Africa (mainland)</source>
        <translation>동아프리카(대륙)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Southeast Africa</source>
        <translation>남동아프리카</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indian Ocean islands</source>
        <translation>인도양 섬</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowlists</source>
        <translation>허용 목록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>생성됨</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For networks with allowlists</source>
        <translation>허용 목록이 있는 네트워크용</translation>
    </message>
</context>
<context>
    <name>CountrySearchRow</name>
    <message>
        <location filename="../app/ui/qml/Components/CountrySearchRow.qml" line="+33"/>
        <source>Country or region</source>
        <translation>국가 또는 지역</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>CwgTextField</name>
    <message>
        <location filename="../app/ui/qml/Components/CwgTextField.qml" line="+15"/>
        <source>Enter a number or a range such as 100-200</source>
        <translation>숫자 또는 100-200과 같은 범위를 입력하세요</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../app/ui/qml/Config/Dialogs.qml" line="+20"/>
        <source>Is this your server?</source>
        <translation>본인의 서버가 맞습니까?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server identifies itself with a %1 key, fingerprint
%2
Compare it with the one the server shows. Continue only if they match.</source>
        <translation>서버가 %1 키로 신원을 밝힙니다. 핑거프린트:
%2
서버에 표시되는 값과 비교하세요. 일치하는 경우에만 계속하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server identifies itself with its %1 key, fingerprint
%2
Compare it with the one the server shows (ssh-keygen -l -f %3). Continue only if they match.</source>
        <translation>서버가 자신의 %1 키로 신원을 밝힙니다. 핑거프린트:
%2
서버에 표시되는 값(ssh-keygen -l -f %3)과 비교하세요. 일치하는 경우에만 계속하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust and continue</source>
        <translation>신뢰하고 계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <location filename="../exchange/exportcontroller.cpp" line="+304"/>
        <source>The config string leaves out the mKCP settings %1: whoever imports it runs the engine&apos;s defaults for them.</source>
        <translation>구성 문자열에는 mKCP 설정 %1이(가) 빠져 있습니다. 이 문자열을 가져오는 사람은 해당 설정에 엔진의 기본값을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>FavoriteButton</name>
    <message>
        <location filename="../app/ui/qml/Components/FavoriteButton.qml" line="+10"/>
        <source>Remove from favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
</context>
<context>
    <name>HomeContainersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeContainersListView.qml" line="+87"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>연결을 시도하는 중에는 프로토콜을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change protocol while there is an active connection</source>
        <translation>연결이 활성화된 동안에는 프로토콜을 변경할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>HomeServerSummary</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeServerSummary.qml" line="+57"/>
        <source>Show servers</source>
        <translation>서버 보기</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.</source>
        <translation>CorvaneWG 2.0은 오래되어 더 이상 지원되지 않습니다. 계속 사용하려면 CorvaneWG 3.1 컨테이너를 새로 설치해야 합니다.</translation>
    </message>
</context>
<context>
    <name>HomeSheets</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSheets.qml" line="+80"/>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+30"/>
        <source>VPN protocol</source>
        <translation>VPN 프로토콜</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Select an installed protocol or add a new one</source>
        <translation>설치된 프로토콜을 선택하거나 새로 추가하세요</translation>
    </message>
</context>
<context>
    <name>HomeSplitTunnelingDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/HomeSplitTunnelingDrawer.qml" line="+23"/>
        <source>Split tunneling</source>
        <translation>분할 터널링</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to connect to some sites or applications through a VPN connection and bypass others</source>
        <translation>일부 사이트나 앱은 VPN 연결로, 나머지는 VPN을 거치지 않고 연결할 수 있습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Split tunneling on the server</source>
        <translation>서버의 분할 터널링</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled 
Can&apos;t be disabled for current server</source>
        <translation>사용
현재 서버에서는 끌 수 없습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site-based split tunneling</source>
        <translation>사이트별 분할 터널링</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <location filename="../exchange/importcontroller.cpp" line="+361"/>
        <source>The text has blanks before the link&apos;s scheme %1.</source>
        <translation>링크 스킴 %1 앞에 공백이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The link&apos;s scheme must be written %1, in lower case.</source>
        <translation>링크 스킴은 소문자 %1(으)로 써야 합니다.</translation>
    </message>
    <message>
        <location line="+964"/>
        <source>The file&apos;s %1 setting is not carried and was left out.</source>
        <translation>파일의 %1 설정은 지원되지 않아 제외되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file holds %1 [Peer] sections, but the program carries one peer per connection. Import each peer as its own connection.</source>
        <translation>파일에 [Peer] 섹션이 %1개 있지만, 이 프로그램은 연결당 피어 하나만 지원합니다. 각 피어를 별도의 연결로 가져오세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (Endpoint) is not a host with an optional port.</source>
        <translation>%1번 줄(Endpoint)이 호스트(포트 선택 사항) 형식이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no Endpoint.</source>
        <translation>파일에 Endpoint가 없습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file lacks one of PrivateKey, Address and PublicKey.</source>
        <translation>파일에 PrivateKey, Address, PublicKey 중 하나가 없습니다.</translation>
    </message>
    <message>
        <location line="-1231"/>
        <source>The value is not text.</source>
        <translation>값이 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a key of 32 bytes in standard base64.</source>
        <translation>값이 표준 base64 형식의 32바이트 키가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list of addresses with optional prefixes.</source>
        <translation>값이 주소 목록(접두사 선택 사항)이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is neither a host name nor an address.</source>
        <translation>값이 호스트 이름도 주소도 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a port number from 1 to 65535.</source>
        <translation>값이 1~65535 범위의 포트 번호가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number from 576 to 65535.</source>
        <translation>값이 576~65535 범위의 숫자가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a number or a range from 0 to 65535.</source>
        <translation>값이 0~65535 범위의 숫자나 범위가 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not a list.</source>
        <translation>값이 목록이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds %1 ranges, more than the %2 a connection may have.</source>
        <translation>값에 범위가 %1개 있어, 연결 하나에 허용되는 %2개를 넘습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The value holds an entry that is not text.</source>
        <translation>값에 텍스트가 아닌 항목이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value holds an entry that is not an address range.</source>
        <translation>값에 주소 범위가 아닌 항목이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value does not have the form of its parameter.</source>
        <translation>값이 해당 매개변수의 형식과 맞지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is missing.</source>
        <translation>값이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The line holds a control character, a byte-order mark or a character outside ASCII.</source>
        <translation>이 줄에 제어 문자, 바이트 순서 표시 또는 ASCII 밖의 문자가 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is longer than the 253 bytes OpenVPN reads as one line.</source>
        <translation>이 줄이 OpenVPN이 한 줄로 읽는 253바이트보다 깁니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OpenVPN may read the line otherwise: check its quotes, backslashes and tags.</source>
        <translation>OpenVPN이 이 줄을 다르게 읽을 수 있습니다. 따옴표, 백슬래시, 태그를 확인하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line opens a block that is not allowed here.</source>
        <translation>이 줄이 여기서 허용되지 않는 블록을 엽니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A block does not end, or ends inside another block.</source>
        <translation>블록이 끝나지 않거나 다른 블록 안에서 끝납니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The content of %1 is not the key, certificate or credentials it should be.</source>
        <translation>%1의 내용이 있어야 할 키, 인증서 또는 자격 증명이 아닙니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 has a number of arguments OpenVPN does not take.</source>
        <translation>지시어 %1의 인수 개수를 OpenVPN이 받아들이지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directive %1 names a transport that is not a client&apos;s.</source>
        <translation>지시어 %1이(가) 클라이언트용이 아닌 전송 방식을 지정합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 has a value the program cannot carry.</source>
        <translation>지시어 %1에 프로그램이 지원하지 않는 값이 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The directive %1 names a file: import the profile again.</source>
        <translation>지시어 %1이(가) 파일을 지정합니다. 프로필을 다시 가져오세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file that the directive %1 names cannot be read.</source>
        <translation>지시어 %1이(가) 지정한 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1 of the OpenVPN profile: %2</source>
        <translation>OpenVPN 프로필 %1번 줄: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The connection refuses this Xray document: %1.</source>
        <translation>연결에서 이 Xray 문서를 거부합니다: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The document&apos;s %1 is left out when connecting.</source>
        <translation>연결할 때 문서의 %1은(는) 제외됩니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The document&apos;s outbound %1 carries traffic, and the connection does not carry its protocol or transport.</source>
        <translation>문서의 outbound %1이(가) 트래픽을 전달하지만, 연결이 해당 프로토콜이나 전송 방식을 지원하지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document&apos;s outbound %1 is left out when connecting.</source>
        <translation>연결할 때 문서의 outbound %1은(는) 제외됩니다.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>The profile uses a static key (secret) instead of TLS, which this program does not carry.</source>
        <translation>프로필이 TLS 대신 정적 키(secret)를 사용하며, 이 프로그램은 이를 지원하지 않습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile names no way for the client to authenticate: use cert and key, pkcs12 or auth-user-pass.</source>
        <translation>프로필에 클라이언트 인증 방법이 지정되어 있지 않습니다: cert와 key, pkcs12 또는 auth-user-pass를 사용하세요.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>The server address in %1 is refused: %2.</source>
        <translation>%1의 서버 주소가 거부되었습니다: %2.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The subscription&apos;s server %1 was not imported: only its first server is.</source>
        <translation>구독의 서버 %1을(를) 가져오지 않았습니다: 첫 번째 서버만 가져옵니다.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>remote (line %1)</source>
        <translation>remote(%1번째 줄)</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The connection&apos;s %1: %2</source>
        <translation>연결의 %1: %2</translation>
    </message>
    <message>
        <location line="+269"/>
        <source>Line %1: WireGuard knows no section [%2].</source>
        <translation>%1번째 줄: WireGuard에는 [%2] 섹션이 없습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1 (%2) stands before any section.</source>
        <translation>%1번째 줄(%2)이 모든 섹션보다 앞에 있습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line %1 (%2) belongs in the [%3] section, not in [%4].</source>
        <translation>%1번째 줄(%2)은 [%4]가 아니라 [%3] 섹션에 있어야 합니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file has no [Peer] section: it names no server to connect to.</source>
        <translation>파일에 [Peer] 섹션이 없습니다: 연결할 서버가 지정되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Line %1 (%2): %3</source>
        <translation>%1번 줄(%2): %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The DNS search domain %1 is not carried and was left out.</source>
        <translation>DNS 검색 도메인 %1은(는) 지원되지 않아 제외되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only two DNS servers are carried: %1 was left out.</source>
        <translation>DNS 서버는 두 개까지만 지원됩니다: %1은(는) 제외되었습니다.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the link&apos;s host</source>
        <translation>링크의 호스트</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This configuration contains an OpenVPN setup. OpenVPN configurations can include malicious scripts, so only add it if you fully trust the provider of this config. </source>
        <translation>이 구성에는 OpenVPN 설정이 포함되어 있습니다. OpenVPN 구성에는 악성 스크립트가 포함될 수 있으므로, 이 구성의 제공자를 완전히 신뢰하는 경우에만 추가하세요. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;In the imported configuration, potentially dangerous lines were found:</source>
        <translation>&lt;br&gt;가져온 구성에서 잠재적으로 위험한 줄이 발견되었습니다:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>private key</source>
        <translation>개인 키</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>user name and password</source>
        <translation>사용자 이름 및 비밀번호</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>proxy user name and password</source>
        <translation>프록시 사용자 이름 및 비밀번호</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS key</source>
        <translation>TLS 키</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>certificate revocation list, read again at every connection</source>
        <translation>인증서 폐기 목록, 연결할 때마다 다시 읽음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>certificate</source>
        <translation>인증서</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;The profile reads these files of this computer into the configuration:</source>
        <translation>&lt;br&gt;프로필이 이 컴퓨터의 다음 파일을 구성으로 읽어 들입니다:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;br&gt;These lines of the profile are left out when connecting: %1</source>
        <translation>&lt;br&gt;연결할 때 프로필의 다음 줄은 제외됩니다: %1</translation>
    </message>
</context>
<context>
    <name>InstallController</name>
    <message>
        <location filename="../server/installcontrollerupdate.cpp" line="+414"/>
        <source>The previous settings were restored on the server; the stored settings did not change.</source>
        <translation>서버의 이전 설정을 복원했습니다. 저장된 설정은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The previous settings could not be restored on the server (%1).</source>
        <translation>서버의 이전 설정을 복원하지 못했습니다(%1).</translation>
    </message>
</context>
<context>
    <name>InstallUiController</name>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="+144"/>
        <source>The server IP address holds more than one port separator &quot;:&quot;. Write an IPv6 address with a port as [address]:port</source>
        <translation>서버 IP 주소에 포트 구분 기호 &quot;:&quot;가 두 개 이상 있습니다. 포트가 있는 IPv6 주소는 [주소]:포트 형식으로 입력하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address in brackets must be an IPv6 address, written as [address] or [address]:port</source>
        <translation>대괄호 안의 서버 IP 주소는 [주소] 또는 [주소]:포트 형식의 IPv6 주소여야 합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server IP address is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>서버 IP 주소가 전체로 쓴 IP 주소도, 문자·숫자·하이픈·점으로 된 호스트 이름도 아닙니다</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was found on the server but not added: %2 Remove it on the server&apos;s page or install it again.</source>
        <translation>서버에서 %1을(를) 찾았지만 추가하지 않았습니다: %2 서버 페이지에서 제거하거나 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+120"/>
        <location line="+48"/>
        <source>%1 installed successfully. </source>
        <translation>%1이(가) 설치되었습니다. </translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>%1 is already installed on the server. </source>
        <translation>%1은(는) 이미 서버에 설치되어 있습니다. </translation>
    </message>
    <message>
        <location line="-46"/>
        <source>
Added containers that were already installed on the server</source>
        <translation>
서버에 이미 설치된 컨테이너를 추가했습니다</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>
Already installed containers were found on the server. All installed containers have been added to the application</source>
        <translation>
서버에서 이미 설치된 컨테이너를 발견했습니다. 설치된 모든 컨테이너가 앱에 추가되었습니다</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Server added successfully</source>
        <translation>서버가 추가되었습니다</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Server &apos;%1&apos; was rebooted</source>
        <translation>서버 &apos;%1&apos;이(가) 재부팅되었습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packages on server &apos;%1&apos; were updated</source>
        <translation>서버 &apos;%1&apos;의 패키지가 업데이트되었습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All containers from server &apos;%1&apos; have been removed</source>
        <translation>서버 &apos;%1&apos;의 모든 컨테이너가 제거되었습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>서버 &apos;%1&apos;이(가) 제거되었습니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+19"/>
        <source>The saved key of &apos;%1&apos; was forgotten. The key the server shows at the next connection will be saved.</source>
        <translation>&apos;%1&apos;의 저장된 키를 삭제했습니다. 다음 연결 시 서버가 제시하는 키가 저장됩니다.</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Settings updated successfully</source>
        <translation>설정이 업데이트되었습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cached profile cleared</source>
        <translation>%1의 캐시된 프로필을 지웠습니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 has been removed from the server &apos;%2&apos;</source>
        <translation>서버 &apos;%2&apos;에서 %1을(를) 제거했습니다</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingController</name>
    <message>
        <location filename="../vpn/ipsplittunnelingcontroller.cpp" line="+284"/>
        <source>Failed to parse JSON data: %1</source>
        <translation>JSON 데이터를 분석하지 못했습니다: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The JSON data is not an array</source>
        <translation>JSON 데이터가 배열이 아닙니다</translation>
    </message>
</context>
<context>
    <name>IpSplitTunnelingUiController</name>
    <message>
        <location filename="../app/ui/ipsplittunnelinguicontroller.cpp" line="+68"/>
        <source>IPv6 sites are routed through WireGuard-based tunnels only: OpenVPN and Xray tunnels block IPv6, so these sites cannot be reached through them.</source>
        <translation>IPv6 사이트는 WireGuard 기반 터널로만 라우팅됩니다. OpenVPN 및 Xray 터널은 IPv6를 차단하므로 이 터널로는 해당 사이트에 접속할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>New site added: %1</source>
        <translation>새 사이트 추가됨: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Site removed: %1</source>
        <translation>사이트 제거됨: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site list cleared!</source>
        <translation>사이트 목록을 지웠습니다!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import completed</source>
        <translation>가져오기 완료</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export completed</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t save file: %1</source>
        <translation>파일을 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ListItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/ListItemType.qml" line="+36"/>
        <source>Available in Premium</source>
        <translation>프리미엄 전용</translation>
    </message>
</context>
<context>
    <name>LocalProxyController</name>
    <message>
        <location filename="../vpn/localproxycontroller.cpp" line="+68"/>
        <source>Couldn’t start the proxy due to an internal error. Try restarting the app</source>
        <translation>내부 오류로 프록시를 시작하지 못했습니다. 앱을 다시 시작해 보세요</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Local proxy failed to start. Check if the port is available</source>
        <translation>로컬 프록시를 시작하지 못했습니다. 포트를 사용할 수 있는지 확인하세요</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Local proxy stopped because VPN was turned on</source>
        <translation>VPN이 켜져 로컬 프록시가 중지되었습니다</translation>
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
        <translation>최소</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Max</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>NotificationHandler</name>
    <message>
        <location filename="../app/notificationhandler.cpp" line="+42"/>
        <source>VadevodIVE notification</source>
        <translation>VadevodIVE 알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsecured network detected: </source>
        <translation>보안되지 않은 네트워크 감지됨: </translation>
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
        <translation>VPN 연결됨</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN Disconnected</source>
        <translation>VPN 연결 해제됨</translation>
    </message>
</context>
<context>
    <name>OpenVpnProtocol</name>
    <message>
        <location filename="../vpn/openvpnprotocol.cpp" line="+105"/>
        <source>directive %1, line %2</source>
        <translation>지시어 %1, %2번 줄</translation>
    </message>
</context>
<context>
    <name>PageDeinstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDeinstalling.qml" line="+13"/>
        <source>Removing services from %1</source>
        <translation>%1에서 서비스 제거 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>보통 5분 이내에 완료됩니다</translation>
    </message>
</context>
<context>
    <name>PageDevMenu</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageDevMenu.qml" line="+59"/>
        <source>Gateway endpoint</source>
        <translation>게이트웨이 엔드포인트</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway proxy storages</source>
        <translation>게이트웨이 프록시 저장소</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway public key</source>
        <translation>게이트웨이 공개 키</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Settings saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev gateway environment</source>
        <translation>개발용 게이트웨이 환경</translation>
    </message>
</context>
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+95"/>
        <source>Unable change protocol while trying to make an active connection</source>
        <translation>연결을 시도하는 중에는 프로토콜을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot change protocol during active connection</source>
        <translation>연결 중에는 프로토콜을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Logging enabled</source>
        <translation>로그 기록 사용 중</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dev gateway enabled</source>
        <translation>개발용 게이트웨이 사용 중</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Split tunneling enabled</source>
        <translation>분할 터널링 사용 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split tunneling disabled</source>
        <translation>분할 터널링 사용 안 함</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgClientSettings.qml" line="+13"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - 정크 패킷 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - 정크 패킷 최소 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - 정크 패킷 최대 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - First special junk packet</source>
        <translation>I1 - 첫 번째 특수 정크 패킷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Second special junk packet</source>
        <translation>I2 - 두 번째 특수 정크 패킷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Third special junk packet</source>
        <translation>I3 - 세 번째 특수 정크 패킷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Fourth special junk packet</source>
        <translation>I4 - 네 번째 특수 정크 패킷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Fifth special junk packet</source>
        <translation>I5 - 다섯 번째 특수 정크 패킷</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - 콘텐츠 패딩 추가량</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - 키 갱신 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - 키 갱신 시간 제한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - 키 만료 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - 연결 유지 시간 제한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - 최대 핸드셰이크 시도 횟수</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - 초기화 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - 응답 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie Reply packet junk size</source>
        <translation>S3 - 쿠키 응답 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - 전송 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - 초기화 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - 응답 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - 전송 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU는 576에서 65535 사이여야 합니다</translation>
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
        <translation>서버 설정</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageProtocolCwgSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolCwgSettings.qml" line="+16"/>
        <source>Jc - Junk packet count</source>
        <translation>Jc - 정크 패킷 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmin - Junk packet minimum size</source>
        <translation>Jmin - 정크 패킷 최소 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jmax - Junk packet maximum size</source>
        <translation>Jmax - 정크 패킷 최대 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S1 - Init packet junk size</source>
        <translation>S1 - 초기화 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2 - Response packet junk size</source>
        <translation>S2 - 응답 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3 - Cookie reply packet junk size</source>
        <translation>S3 - 쿠키 응답 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4 - Transport packet junk size</source>
        <translation>S4 - 전송 패킷 정크 크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H1 - Init packet magic header</source>
        <translation>H1 - 초기화 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H2 - Response packet magic header</source>
        <translation>H2 - 응답 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H3 - Underload packet magic header</source>
        <translation>H3 - Underload 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H4 - Transport packet magic header</source>
        <translation>H4 - 전송 패킷 매직 헤더</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I1 - Special junk 1</source>
        <translation>I1 - 특수 정크 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I2 - Special junk 2</source>
        <translation>I2 - 특수 정크 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I3 - Special junk 3</source>
        <translation>I3 - 특수 정크 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I4 - Special junk 4</source>
        <translation>I4 - 특수 정크 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I5 - Special junk 5</source>
        <translation>I5 - 특수 정크 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ContentPaddingAddition - Content padding addition</source>
        <translation>ContentPaddingAddition - 콘텐츠 패딩 추가량</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyAfterTime - Rekey after time</source>
        <translation>RekeyAfterTime - 키 갱신 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RekeyTimeout - Rekey timeout</source>
        <translation>RekeyTimeout - 키 갱신 시간 제한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RejectAfterTime - Reject after time</source>
        <translation>RejectAfterTime - 키 만료 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KeepaliveTimeout - Keepalive timeout</source>
        <translation>KeepaliveTimeout - 연결 유지 시간 제한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MaxHandshakeAttempts - Max handshake attempts</source>
        <translation>MaxHandshakeAttempts - 최대 핸드셰이크 시도 횟수</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The values of the H1-H4 fields must be unique</source>
        <translation>H1~H4 필드의 값은 서로 달라야 합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)</source>
        <translation>S1 + 초기화 메시지 크기(148)의 값은 S2 + 응답 메시지 크기(92) + S3 + 쿠키 응답 크기(64) + S4 + 전송 패킷 크기(32)와 같으면 안 됩니다</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>CorvaneWG settings</source>
        <translation>CorvaneWG 설정</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VPN address subnet</source>
        <translation>VPN 주소 서브넷</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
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
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageProtocolOpenVpnSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolOpenVpnSettings.qml" line="+86"/>
        <source>OpenVPN Settings</source>
        <translation>OpenVPN 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN 주소 서브넷</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Network protocol</source>
        <translation>네트워크 프로토콜</translation>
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
        <translation>포트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto-negotiate encryption</source>
        <translation>암호화 자동 협상</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Hash</source>
        <translation>해시</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Cipher</source>
        <translation>암호화 알고리즘</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS auth</source>
        <translation>TLS 인증</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Block DNS requests outside of VPN</source>
        <translation>VPN 외부의 DNS 요청 차단</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Additional client configuration commands</source>
        <translation>추가 클라이언트 구성 명령</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+19"/>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Additional server configuration commands</source>
        <translation>추가 서버 구성 명령</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageProtocolRaw</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolRaw.qml" line="+23"/>
        <source>Remove %1 from server?</source>
        <translation>서버에서 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove active container</source>
        <translation>활성 컨테이너는 제거할 수 없습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 settings</source>
        <translation>%1 설정</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show connection options</source>
        <translation>연결 옵션 보기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connection options %1</source>
        <translation>연결 옵션 %1</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardClientSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardClientSettings.qml" line="+52"/>
        <source>WG settings</source>
        <translation>WG 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU는 576에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server settings</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageProtocolWireGuardSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolWireGuardSettings.qml" line="+55"/>
        <source>WG settings</source>
        <translation>WG 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VPN address subnet</source>
        <translation>VPN 주소 서브넷</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>비어 있음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For apps that require QUIC. Browsers may stop loading.</source>
        <translation>QUIC이 필요한 앱용입니다. 브라우저에서 페이지가 로드되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.</source>
        <translation>xtls-rprx-vision은 RAW (TCP) 전송 방식과 TLS 또는 Reality 보안에서만 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySecuritySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySecuritySettings.qml" line="+19"/>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>mKCP 전송 방식에서는 REALITY를 지원하지 않습니다. 없음 또는 TLS를 사용하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ALPN</source>
        <translation>ALPN</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fingerprint</source>
        <translation>핑거프린트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server Name (SNI)</source>
        <translation>서버 이름(SNI)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>올바른 IP 주소 또는 도메인 이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySettings.qml" line="+29"/>
        <source>Recreate XRay with new keys?</source>
        <translation>새 키로 XRay를 다시 만들까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+121"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>XRay VLESS settings</source>
        <translation>XRay VLESS 설정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More about settings</source>
        <translation>설정 자세히 알아보기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Transport</source>
        <translation>전송 방식</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reset settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset settings?</source>
        <translation>설정을 초기화할까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All XRay settings will be restored to defaults.</source>
        <translation>모든 XRay 설정이 기본값으로 복원됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings were reset to defaults. Tap Save to apply them on the server.</source>
        <translation>설정이 기본값으로 초기화되었습니다. 서버에 적용하려면 저장을 누르세요.</translation>
    </message>
</context>
<context>
    <name>PageProtocolXraySnapshots</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXraySnapshots.qml" line="+24"/>
        <source>Save XRay configuration</source>
        <translation>XRay 구성 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Configuration saved</source>
        <translation>구성이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open XRay configuration</source>
        <translation>XRay 구성 열기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Configuration imported successfully</source>
        <translation>구성을 가져왔습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to import configuration</source>
        <translation>구성을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>XRay Configurations</source>
        <translation>XRay 구성</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Create configuration based on current settings</source>
        <translation>현재 설정으로 구성 만들기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In JSON format</source>
        <translation>JSON 형식</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configurations</source>
        <translation>구성</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No saved configurations yet.
Create one from the current settings.</source>
        <translation>저장된 구성이 아직 없습니다.
현재 설정으로 만들어 보세요.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Apply configuration</source>
        <translation>구성 적용</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export configuration</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete configuration</source>
        <translation>구성 삭제</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete configuration?</source>
        <translation>구성을 삭제할까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This action cannot be undone.</source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PageProtocolXrayTransportSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageProtocolXrayTransportSettings.qml" line="+25"/>
        <source>Transport</source>
        <translation>전송 방식</translation>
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
        <translation>고급 사용자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mKCP</source>
        <translation>mKCP</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>mKCP Settings</source>
        <translation>mKCP 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TTI</source>
        <translation>TTI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmission time interval (ms). Valid range: 10–100.</source>
        <translation>전송 시간 간격(ms). 유효 범위: 10–100.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>uplinkCapacity</source>
        <translation>uplinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>업링크 용량(MB/s). 최대: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>downlinkCapacity</source>
        <translation>downlinkCapacity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downlink capacity (MB/s). Maximum: 2147483647.</source>
        <translation>다운링크 용량(MB/s). 최대: 2147483647.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mtu</source>
        <translation>mtu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum packet size in bytes. Range: 576–1460.</source>
        <translation>최대 패킷 크기(바이트). 범위: 576–1460.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cwndMultiplier</source>
        <translation>cwndMultiplier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congestion window multiplier. Minimum: 1.</source>
        <translation>혼잡 윈도 배수. 최소: 1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>maxSendingWindow</source>
        <translation>maxSendingWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.</source>
        <translation>전송 윈도(바이트). mtu보다 작으면 안 됩니다. 비워 두면 Xray가 결정합니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>HTTP Profile</source>
        <translation>HTTP 프로필</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a valid IP address or domain name</source>
        <translation>올바른 IP 주소 또는 도메인 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>UplinkHTTPMethod</source>
        <translation>UplinkHTTPMethod</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Disable gRPC Header</source>
        <translation>gRPC 헤더 사용 안 함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noGRPCHeader</source>
        <translation>noGRPCHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disable SSE Header</source>
        <translation>SSE 헤더 사용 안 함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>noSSEHeader</source>
        <translation>noSSEHeader</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Session &amp; Sequence</source>
        <translation>세션 및 시퀀스</translation>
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
        <translation>업로드 데이터가 요청의 어디에 담기는지 지정합니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>UplinkDataKey</source>
        <translation>UplinkDataKey</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Traffic Shaping</source>
        <translation>트래픽 셰이핑</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UplinkChunkSize</source>
        <translation>UplinkChunkSize</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.</source>
        <translation>업링크 청크 크기(바이트). 최대: 2147483647. 0 = 끄기.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>scMaxBufferedPosts</source>
        <translation>scMaxBufferedPosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max buffered POSTs. Range: 0–2147483647.</source>
        <translation>버퍼링할 최대 POST 수. 범위: 0–2147483647.</translation>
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
        <translation>패딩 및 다중화</translation>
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
        <translation>켜짐</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>꺼짐</translation>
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
        <translation>범위</translation>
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
        <translation>기본값</translation>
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
        <translation>maxConcurrency와 maxConnections 중 하나만 설정하세요</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>hKeepAlivePeriod</source>
        <translation>hKeepAlivePeriod</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP keep-alive period. Integer, may be negative.</source>
        <translation>HTTP 연결 유지 주기. 정수이며 음수도 가능합니다.</translation>
    </message>
</context>
<context>
    <name>PageServiceDnsSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceDnsSettings.qml" line="+44"/>
        <source>A DNS service is installed on your server, and it is only accessible via VPN.</source>
        <translation>서버에 DNS 서비스가 설치되어 있으며, VPN을 통해서만 접근할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.</source>
        <translation>DNS 주소는 서버 주소와 같습니다. DNS는 설정의 연결 탭에서 구성할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>서버에서 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot remove CorvaneDNS from running server</source>
        <translation>실행 중인 서버에서 CorvaneDNS를 제거할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProtoSettingsBase</name>
    <message>
        <location filename="../app/ui/qml/Components/PageServiceMtProtoSettingsBase.qml" line="+40"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>설정 잠김: 연결 시간이 초과되었습니다(오류 코드 %1). 다시 시도하려면 페이지를 다시 여세요.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.</source>
        <translation>프록시 태그는 정확히 16진수 32자(0-9, A-F)이거나 비어 있어야 합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+579"/>
        <location line="+7"/>
        <source>Enter a valid domain name</source>
        <translation>올바른 도메인 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+4"/>
        <location line="+769"/>
        <location line="+4"/>
        <location line="+19"/>
        <location line="+4"/>
        <source>Enter a valid IPv4 address</source>
        <translation>올바른 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="-799"/>
        <source>NAT internal IP: enter a valid IPv4 address</source>
        <translation>NAT 내부 IP: 올바른 IPv4 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Telegram connection link</source>
        <translation>Telegram 연결 링크</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Read more about this settings</source>
        <translation>이 설정에 대해 자세히 알아보기</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+394"/>
        <location line="+9"/>
        <source>Use Telegram connection link</source>
        <translation>Telegram 연결 링크 사용</translation>
    </message>
    <message>
        <location line="-388"/>
        <location line="+27"/>
        <source>Copy</source>
        <translation>복사</translation>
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
        <translation>복사됨</translation>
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
        <translation>또는 프록시 정보를 직접 입력하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Secret</source>
        <translation>시크릿</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>방법 보기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1 from server?</source>
        <translation>서버에서 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>프록시가 중지되고 모든 사용자가 접속할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+71"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>서버에 연결할 수 없어 설정을 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Base secret</source>
        <translation>기본 시크릿</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not generated</source>
        <translation>생성되지 않음</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate new secret</source>
        <translation>새 시크릿 생성</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generate new secret?</source>
        <translation>새 시크릿을 생성할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All existing connection links will stop working. Users will need new links.</source>
        <translation>기존 연결 링크가 모두 작동하지 않게 됩니다. 사용자에게 새 링크가 필요합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Public host / IP</source>
        <translation>공인 호스트 / IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Leave empty to use server IP automatically</source>
        <translation>비워 두면 서버 IP를 자동으로 사용합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will be saved as %1</source>
        <translation>%1(으)로 저장됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.</source>
        <translation>⚠ 연결 링크의 서버 IP를 이 값으로 대체합니다. 이 호스트/도메인이 서버를 가리키는지 확인하세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Server port</source>
        <translation>서버 포트</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FakeTLS may not work on ports other than 443</source>
        <translation>FakeTLS는 443 이외의 포트에서 작동하지 않을 수 있습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot&apos;s message, or empty.</source>
        <translation>%1에서 홍보 채널을 선택하세요. 태그는 봇 메시지에 있는 16진수 32자이며, 비워 둘 수도 있습니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Promoted channel tag (optional)</source>
        <translation>홍보 채널 태그(선택 사항)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32 hex characters from %1</source>
        <translation>%1에서 받은 16진수 32자</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).</source>
        <translation>프록시 태그는 정확히 16진수 32자(0-9, A-F)여야 합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.</source>
        <translation>프록시 태그는 정확히 16진수 32자(0-9, A-F)여야 합니다. 사용하지 않으면 비워 두세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Get a tag from</source>
        <translation>태그 받기:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Transport mode</source>
        <translation>전송 모드</translation>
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
        <translation>표준 MTProto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FakeTLS domain</source>
        <translation>FakeTLS 도메인</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.</source>
        <translation>도메인은 FakeTLS 클라이언트 시크릿(ee + base_secret + hex(domain))에 인코딩됩니다. HTTPS / TLS 1.3을 지원해야 합니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.</source>
        <translation>⚠ 도메인을 변경하면 이전에 발급한 모든 FakeTLS 연결 링크가 무효화됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Additional secrets</source>
        <translation>추가 시크릿</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add extra secrets to allow gradual migration without disconnecting existing users.</source>
        <translation>기존 사용자의 연결을 끊지 않고 단계적으로 전환할 수 있도록 시크릿을 추가합니다.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Web link</source>
        <translation>웹 링크</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>App link</source>
        <translation>앱 링크</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add additional secret</source>
        <translation>시크릿 추가</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worker mode</source>
        <translation>워커 모드</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Workers are set to 0 automatically for FakeTLS mode.</source>
        <translation>FakeTLS 모드에서는 워커 수가 자동으로 0으로 설정됩니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Workers count</source>
        <translation>워커 수</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal IP</source>
        <translation>내부 IP</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Refresh diagnostics</source>
        <translation>진단 새로 고침</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Public port reachable</source>
        <translation>공개 포트 접근 가능</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telegram upstream reachable</source>
        <translation>Telegram 업스트림 접근 가능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients connected</source>
        <translation>연결된 클라이언트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last config refresh</source>
        <translation>마지막 구성 새로 고침</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Stats endpoint</source>
        <translation>통계 엔드포인트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refreshing…</source>
        <translation>새로 고치는 중…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap ↻ to refresh diagnostics</source>
        <translation>↻를 눌러 진단을 새로 고치세요</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If you change the settings, the proxy connection link will change. The old link will stop working.</source>
        <translation>설정을 변경하면 프록시 연결 링크가 바뀌며, 이전 링크는 작동하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PageServiceMtProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceMtProxySettings.qml" line="+11"/>
        <source>MTProxy settings</source>
        <translation>MTProxy 설정</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change MTProxy settings.</source>
        <translation>인터넷에 연결되어 있지 않습니다. MTProxy 설정을 변경하려면 인터넷에 연결하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy started</source>
        <translation>MTProxy 시작됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy stopped</source>
        <translation>MTProxy 중지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy MTProxy first</source>
        <translation>먼저 MTProxy를 배포하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MTProxy connection link</source>
        <translation>MTProxy 연결 링크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete MTProxy</source>
        <translation>MTProxy 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy</source>
        <translation>MTProxy 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MTProxy to edit settings</source>
        <translation>설정을 편집하려면 MTProxy를 켜세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when MTProxy is started.</source>
        <translation>새 시크릿이 저장되었습니다. MTProxy가 시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server is behind NAT / Docker bridge</source>
        <translation>서버가 NAT / Docker 브리지 뒤에 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable if your server is not directly accessible from the internet, e.g. Docker or private network</source>
        <translation>서버에 인터넷에서 직접 접근할 수 없는 경우(예: Docker 또는 사설 네트워크) 켜세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External IP</source>
        <translation>외부 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT external IP: enter a valid IPv4 address</source>
        <translation>NAT 외부 IP: 올바른 IPv4 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>PageServiceSftpSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSftpSettings.qml" line="+18"/>
        <location line="+3"/>
        <source>In order to mount remote SFTP folder as local drive, perform following steps: &lt;br&gt;</source>
        <translation>원격 SFTP 폴더를 로컬 드라이브로 마운트하려면 다음 단계를 따르세요: &lt;br&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1. Install the latest version of WinFsp.&lt;br&gt;2. Install the latest version of SSHFS-Win.</source>
        <translation>1. 최신 버전의 WinFsp를 설치합니다.&lt;br&gt;2. 최신 버전의 SSHFS-Win을 설치합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1. Install the latest version of macFUSE.&lt;br&gt;2. Install the latest version of SSHFS.</source>
        <translation>1. 최신 버전의 macFUSE를 설치합니다.&lt;br&gt;2. 최신 버전의 SSHFS를 설치합니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The folder was not mounted: the server&apos;s key was not trusted.</source>
        <translation>폴더를 마운트하지 않았습니다: 서버 키를 신뢰하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings updated successfully</source>
        <translation>설정이 업데이트되었습니다</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>SFTP settings</source>
        <translation>SFTP 설정</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mount folder on device</source>
        <translation>기기에 폴더 마운트</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Detailed instructions</source>
        <translation>자세한 안내</translation>
    </message>
</context>
<context>
    <name>PageServiceSocksProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceSocksProxySettings.qml" line="+42"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Username cannot be empty</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Settings updated successfully</source>
        <translation>설정이 업데이트되었습니다</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+59"/>
        <source>SOCKS5 settings</source>
        <translation>SOCKS5 설정</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+129"/>
        <source>Change connection settings</source>
        <translation>연결 설정 변경</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
</context>
<context>
    <name>PageServiceTProxySettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTProxySettings.qml" line="+20"/>
        <source>Settings locked: connection timed out (error code %1). Re-open the page to retry.</source>
        <translation>설정 잠김: 연결 시간이 초과되었습니다(오류 코드 %1). 다시 시도하려면 페이지를 다시 여세요.</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+182"/>
        <source>No internet connection. Connect to the internet to change TProxy settings.</source>
        <translation>인터넷에 연결되어 있지 않습니다. TProxy 설정을 변경하려면 인터넷에 연결하세요.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+397"/>
        <location line="+6"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS 인증서에 사용할 올바른 이메일을 입력하세요</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>TProxy started</source>
        <translation>TProxy 시작됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy stopped</source>
        <translation>TProxy 중지됨</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TProxy settings</source>
        <translation>TProxy 설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read more about Telegram WEB proxy</source>
        <translation>Telegram WEB 프록시 자세히 알아보기</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Use Telegram WEB proxy link</source>
        <translation>Telegram WEB 프록시 링크 사용</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Set a hostname first</source>
        <translation>먼저 호스트 이름을 설정하세요</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+30"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+30"/>
        <location line="+16"/>
        <location line="+8"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Telegram connection link</source>
        <translation>Telegram 연결 링크</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TProxy WEB proxy link</source>
        <translation>TProxy WEB 프록시 링크</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Or enter the proxy details manually.</source>
        <translation>또는 프록시 정보를 직접 입력하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Secret</source>
        <translation>시크릿</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to do it</source>
        <translation>방법 보기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.</source>
        <translation>WEB을 지원하는 Telegram 클라이언트(데스크톱 개념 증명 버전)가 필요합니다. 기존 MTProxy 링크는 작동하지 않습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete TProxy</source>
        <translation>TProxy 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>서버에서 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy will be stopped and all users will lose access.</source>
        <translation>프록시가 중지되고 모든 사용자가 접속할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enable TProxy</source>
        <translation>TProxy 사용</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable TProxy to edit settings</source>
        <translation>설정을 편집하려면 TProxy를 켜세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot reach the server — settings are unavailable</source>
        <translation>서버에 연결할 수 없어 설정을 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Will be saved as %1</source>
        <translation>%1(으)로 저장됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required. Point a DNS A record at this server. Do not put a CDN in front.</source>
        <translation>필수. DNS A 레코드가 이 서버를 가리키도록 하세요. 앞단에 CDN을 두지 마세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ACME email</source>
        <translation>ACME 이메일</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Used by Caddy to issue a Let&apos;s Encrypt certificate.</source>
        <translation>Caddy가 Let&apos;s Encrypt 인증서를 발급받을 때 사용합니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+1"/>
        <source>Carrier mode</source>
        <translation>캐리어 모드</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MTProxy workers</source>
        <translation>MTProxy 워커</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageServiceTelemtSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTelemtSettings.qml" line="+11"/>
        <source>Telemt settings</source>
        <translation>Telemt 설정</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No internet connection. Connect to the internet to change Telemt settings.</source>
        <translation>인터넷에 연결되어 있지 않습니다. Telemt 설정을 변경하려면 인터넷에 연결하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt started</source>
        <translation>Telemt 시작됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt stopped</source>
        <translation>Telemt 중지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deploy Telemt first</source>
        <translation>먼저 Telemt를 배포하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemt connection link</source>
        <translation>Telemt 연결 링크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Telemt</source>
        <translation>Telemt 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt</source>
        <translation>Telemt 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Telemt to edit settings</source>
        <translation>설정을 편집하려면 Telemt를 켜세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New secret saved. It will be applied when Telemt is started.</source>
        <translation>새 시크릿이 저장되었습니다. Telemt가 시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set public IP manually</source>
        <translation>공인 IP 직접 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By default the proxy auto-detects its public IP. Enable to override it manually, e.g. when the server is behind NAT / Docker bridge</source>
        <translation>기본적으로 프록시가 공인 IP를 자동 감지합니다. 직접 지정하려면 켜세요(예: 서버가 NAT / Docker 브리지 뒤에 있는 경우)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP</source>
        <translation>공인 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public IP: enter a valid IPv4 address</source>
        <translation>공인 IP: 올바른 IPv4 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>PageServiceTorWebsiteSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageServiceTorWebsiteSettings.qml" line="+18"/>
        <source>Settings updated successfully</source>
        <translation>설정이 업데이트되었습니다</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Tor website settings</source>
        <translation>Tor 웹사이트 설정</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+15"/>
        <source>Website address</source>
        <translation>웹사이트 주소</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt; to open this address.</source>
        <translation>이 주소를 열려면 &lt;a href=&quot;%1&quot;&gt;Tor Browser&lt;/a&gt;를 사용하세요.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After creating your onion site, it takes a few minutes for the Tor network to make it available for use.</source>
        <translation>어니언 사이트를 만든 후 Tor 네트워크에서 사용할 수 있게 되기까지 몇 분 정도 걸립니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>When configuring WordPress set the this onion address as domain.</source>
        <translation>WordPress를 구성할 때 이 어니언 주소를 도메인으로 설정하세요.</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettings.qml" line="+58"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News &amp; Notifications</source>
        <translation>뉴스 및 알림</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About VadevodIVE</source>
        <translation>VadevodIVE 정보</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dev console</source>
        <translation>개발자 콘솔</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close application</source>
        <translation>앱 종료</translation>
    </message>
</context>
<context>
    <name>PageSettingsAbout</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAbout.qml" line="+37"/>
        <source>You have the latest version of VadevodIVE</source>
        <translation>최신 버전의 VadevodIVE를 사용 중입니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to check for updates</source>
        <translation>업데이트를 확인하지 못했습니다</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Support Corvane</source>
        <translation>Corvane 후원하기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Corvane is a free and open-source application. You can support the developers if you like it.</source>
        <translation>Corvane는 무료 오픈 소스 앱입니다. 마음에 드신다면 개발자를 후원해 주세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram group</source>
        <translation>Telegram 그룹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To discuss features</source>
        <translation>기능 토론</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Support bot</source>
        <translation>지원 봇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For help with the application</source>
        <translation>앱 사용 관련 도움말</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>For reviews and bug reports</source>
        <translation>리뷰 및 버그 신고</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GitHub</source>
        <translation>GitHub</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover the source code</source>
        <translation>소스 코드 살펴보기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit official website</source>
        <translation>공식 웹사이트 방문</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copy version</source>
        <translation>버전 복사</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiAvailableCountries</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiAvailableCountries.qml" line="+42"/>
        <source>Unable change server location while trying to make an active connection</source>
        <translation>연결을 시도하는 중에는 서버 위치를 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server location while there is an active connection</source>
        <translation>연결이 활성화된 동안에는 서버 위치를 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>즐겨찾기에 이미 위치가 %1개 있습니다. 하나를 제거하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Service information</source>
        <translation>서비스 정보</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Subscription expired</source>
        <translation>구독 만료됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>구독이 곧 만료됩니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew subscription</source>
        <translation>구독 갱신</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiDevices</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiDevices.qml" line="+19"/>
        <source>Cannot unlink device during active connection</source>
        <translation>연결 중에는 기기 등록을 해제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>로컬 프록시 실행 중에는 기기 등록을 해제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>이 기기의 등록을 해제할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload API config</source>
        <translation>API 구성 다시 불러오기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>이 기기가 구독에서 등록 해제됩니다. 기기의 구독 설정에서 &quot;%1&quot;을(를) 누르면 언제든지 다시 연결할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Active Devices</source>
        <translation>활성 기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>현재 연결된 기기 관리</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can find the identifier on the Support tab or, for older versions of the app, by tapping &apos;+&apos; and then the three dots at the top of the page.</source>
        <translation>식별자는 지원 탭에서 확인할 수 있습니다. 이전 버전의 앱에서는 &apos;+&apos;를 누른 다음 페이지 상단의 점 세 개를 누르세요.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source> (current device)</source>
        <translation> (현재 기기)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support tag: </source>
        <translation>지원 태그: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last updated: </source>
        <translation>마지막 업데이트: </translation>
    </message>
</context>
<context>
    <name>PageSettingsApiInstructions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiInstructions.qml" line="+45"/>
        <source>How to connect on another device</source>
        <translation>다른 기기에서 연결하는 방법</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup guides on the Corvane website</source>
        <translation>Corvane 웹사이트의 설정 안내</translation>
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
        <translation>라우터</translation>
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
        <translation>VadevodIVE 구성 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*</source>
        <translation>구성 파일 (*</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Config file saved</source>
        <translation>구성 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The config has been revoked</source>
        <translation>구성이 폐기되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generate a new %1 configuration file?</source>
        <translation>새 %1 구성 파일을 생성할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Your previous configuration file will no longer work, and it will not be possible to connect using it</source>
        <translation>이전 구성 파일은 더 이상 작동하지 않으며, 그 파일로 연결할 수 없게 됩니다</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Revoke the current %1 configuration file?</source>
        <translation>현재 %1 구성 파일을 폐기할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You already have %1 locations in favorites. Remove one</source>
        <translation>즐겨찾기에 이미 위치가 %1개 있습니다. 하나를 제거하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Configuration files</source>
        <translation>구성 파일</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For router setup or the CorvaneWG app</source>
        <translation>라우터 설정 또는 CorvaneWG 앱용</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>New configurations are available for some locations. We recommend updating the files</source>
        <translation>일부 위치에 새 구성을 사용할 수 있습니다. 파일을 업데이트하는 것이 좋습니다</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Update available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Download configuration file</source>
        <translation>구성 파일 다운로드</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration file options</source>
        <translation>구성 파일 옵션</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 configuration file</source>
        <translation>%1 구성 파일</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generate a new configuration file</source>
        <translation>새 구성 파일 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previously created one will stop working</source>
        <translation>이전에 만든 파일은 작동하지 않게 됩니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Revoke the current configuration file</source>
        <translation>현재 구성 파일 폐기</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiServerInfo.qml" line="+54"/>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by another server</source>
        <translation>다른 서버에서 사용 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Running: 127.0.0.1:%1</source>
        <translation>실행 중: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reload API config?</source>
        <translation>API 구성을 다시 불러올까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot reload API config during active connection</source>
        <translation>연결 중에는 API 구성을 다시 불러올 수 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to unlink this device?</source>
        <translation>이 기기의 등록을 해제할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+271"/>
        <source>Reload API config</source>
        <translation>API 구성 다시 불러오기</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>This will unlink the device from your subscription. You can reconnect it anytime by pressing &quot;%1&quot; in subscription settings on device.</source>
        <translation>이 기기가 구독에서 등록 해제됩니다. 기기의 구독 설정에서 &quot;%1&quot;을(를) 누르면 언제든지 다시 연결할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot unlink device during active connection</source>
        <translation>연결 중에는 기기 등록을 해제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot unlink device while local proxy is running</source>
        <translation>로컬 프록시 실행 중에는 기기 등록을 해제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove from application?</source>
        <translation>앱에서 제거할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>연결 중에는 서버를 제거할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove server while local proxy is running</source>
        <translation>로컬 프록시 실행 중에는 서버를 제거할 수 없습니다</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Subscription expired</source>
        <translation>구독 만료됨</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subscription expiring soon</source>
        <translation>구독이 곧 만료됩니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+38"/>
        <source>Renew subscription</source>
        <translation>구독 갱신</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Subscription Status</source>
        <translation>구독 상태</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid Until</source>
        <translation>유효 기간</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active Connections</source>
        <translation>활성 연결</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Configurations have been updated for some countries. Download and install the updated configuration files</source>
        <translation>일부 국가의 구성이 업데이트되었습니다. 업데이트된 구성 파일을 다운로드하여 설치하세요</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local proxy</source>
        <translation>로컬 프록시</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subscription Key</source>
        <translation>구독 키</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For connecting on other devices</source>
        <translation>다른 기기에서 연결할 때 사용</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Configuration Files</source>
        <translation>구성 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage configuration files</source>
        <translation>구성 파일 관리</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Active Devices</source>
        <translation>활성 기기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage currently connected devices</source>
        <translation>현재 연결된 기기 관리</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How to connect on another device</source>
        <translation>다른 기기에서 연결하는 방법</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unlink this device</source>
        <translation>이 기기 등록 해제</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove from application</source>
        <translation>앱에서 제거</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSubscriptionKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSubscriptionKey.qml" line="+45"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE 구성 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config files (*.vpn)</source>
        <translation>구성 파일 (*.vpn)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Config file saved</source>
        <translation>구성 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 connection key</source>
        <translation>%1 연결 키</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy key</source>
        <translation>키 복사</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save key as a file</source>
        <translation>키를 파일로 저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show key text</source>
        <translation>키 텍스트 보기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Subscription key</source>
        <translation>%1 구독 키</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane 앱에서 QR 코드를 읽으려면 메인 메뉴에서 + → &apos;QR 코드&apos;를 누르세요</translation>
    </message>
</context>
<context>
    <name>PageSettingsApiSupport</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApiSupport.qml" line="+52"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Our technical support specialists are available to assist you at any time</source>
        <translation>기술 지원 전문가가 언제든지 도와드립니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Email Billing &amp; Orders</source>
        <translation>결제 및 주문 문의 이메일</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Support tag</source>
        <translation>지원 태그</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>PageSettingsAppSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsAppSplitTunneling.qml" line="+22"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>연결 중에는 분할 터널링 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+11"/>
        <source>App split tunneling</source>
        <translation>앱별 분할 터널링</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Via VPN</source>
        <translation>VPN 경유</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apps from the list should not have access via VPN</source>
        <translation>목록의 앱은 VPN을 거치지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the apps from the list should have access via VPN</source>
        <translation>목록의 앱만 VPN을 통해 접속합니다</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove %1?</source>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>application name</source>
        <translation>앱 이름</translation>
    </message>
</context>
<context>
    <name>PageSettingsApplication</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsApplication.qml" line="+57"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch the application every time the device is starts</source>
        <translation>기기가 시작될 때마다 앱 실행</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Auto connect</source>
        <translation>자동 연결</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to VPN on app start</source>
        <translation>앱 시작 시 VPN에 연결</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start minimized</source>
        <translation>최소화 상태로 시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launch application minimized (works with autostart option turned on)</source>
        <translation>앱을 최소화 상태로 실행(자동 시작이 켜져 있을 때 작동)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>News Notification</source>
        <translation>뉴스 알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show a notification icon for unread news</source>
        <translation>읽지 않은 뉴스가 있으면 알림 아이콘 표시</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for a new app version at startup</source>
        <translation>시작 시 새 앱 버전 확인</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Logging</source>
        <translation>로그 기록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application</source>
        <translation>설정 초기화 및 앱의 모든 데이터 삭제</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset settings and remove all data from the application?</source>
        <translation>설정을 초기화하고 앱의 모든 데이터를 삭제할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All settings will be reset to default. All installed VadevodIVE services will still remain on the server.</source>
        <translation>모든 설정이 기본값으로 초기화됩니다. 설치된 VadevodIVE 서비스는 모두 서버에 그대로 남습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot reset settings during active connection</source>
        <translation>연결 중에는 설정을 초기화할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PageSettingsBackup</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsBackup.qml" line="+18"/>
        <source>Backup files (*.backup)</source>
        <translation>백업 파일 (*.backup)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save backup file</source>
        <translation>백업 파일 저장</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Backup file saved</source>
        <translation>백업 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open backup file</source>
        <translation>백업 파일 열기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import settings from a backup file?</source>
        <translation>백업 파일에서 설정을 가져올까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All current settings will be reset</source>
        <translation>현재 설정이 모두 초기화됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot restore backup settings during active connection</source>
        <translation>연결 중에는 백업 설정을 복원할 수 없습니다</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Back up your configuration</source>
        <translation>구성 백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can save your settings to a backup file to restore them the next time you install the application.</source>
        <translation>설정을 백업 파일로 저장해 두면 다음에 앱을 설치할 때 복원할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.</source>
        <translation>백업에는 VadevodIVE에 추가한 모든 서버의 비밀번호와 개인 키가 포함됩니다. 안전한 곳에 보관하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>백업에서 복원</translation>
    </message>
</context>
<context>
    <name>PageSettingsConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsConnection.qml" line="+46"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use CorvaneDNS</source>
        <translation>CorvaneDNS 사용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is installed on the server</source>
        <translation>서버에 CorvaneDNS가 설치된 경우</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DNS servers</source>
        <translation>DNS 서버</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When CorvaneDNS is not used or installed</source>
        <translation>CorvaneDNS를 사용하지 않거나 설치하지 않은 경우</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site-based split tunneling</source>
        <translation>사이트별 분할 터널링</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows you to select which sites you want to access through the VPN</source>
        <translation>VPN을 통해 접속할 사이트를 선택할 수 있습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>KillSwitch</source>
        <translation>KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blocks network connections without VPN</source>
        <translation>VPN을 거치지 않는 네트워크 연결 차단</translation>
    </message>
</context>
<context>
    <name>PageSettingsDns</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsDns.qml" line="+32"/>
        <source>Primary DNS cannot be empty</source>
        <translation>기본 DNS를 입력하세요</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings saved</source>
        <translation>설정이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore default DNS settings?</source>
        <translation>DNS 설정을 기본값으로 복원할까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings have been reset</source>
        <translation>설정이 초기화되었습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default server does not support custom DNS</source>
        <translation>기본 서버는 사용자 지정 DNS를 지원하지 않습니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>DNS servers</source>
        <translation>DNS 서버</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If CorvaneDNS is not used or installed</source>
        <translation>CorvaneDNS를 사용하지 않거나 설치하지 않은 경우</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Primary DNS</source>
        <translation>기본 DNS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary DNS</source>
        <translation>보조 DNS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>연결 중에는 KillSwitch 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops</source>
        <translation>켜면 네트워크 트래픽이 안전한 VPN 터널을 거치도록 하여, 연결이 끊겨도 IP와 DNS 쿼리가 노출되지 않게 합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft KillSwitch</source>
        <translation>소프트 KillSwitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet access is blocked if the VPN disconnects unexpectedly</source>
        <translation>VPN 연결이 예기치 않게 끊기면 인터넷 접속을 차단합니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS Exceptions</source>
        <translation>DNS 예외</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active.</source>
        <translation>KillSwitch가 작동 중일 때도 여기에 있는 DNS 서버에는 접근할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PageSettingsKillSwitchExceptions</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsKillSwitchExceptions.qml" line="+14"/>
        <source>Address files (*.json)</source>
        <translation>주소 파일 (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open address file</source>
        <translation>주소 파일 열기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save addresses</source>
        <translation>주소 저장</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DNS Exceptions</source>
        <translation>DNS 예외</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS servers listed here will remain accessible when KillSwitch is active</source>
        <translation>KillSwitch가 작동 중일 때도 여기에 있는 DNS 서버에는 접근할 수 있습니다</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete %1?</source>
        <translation>%1을(를) 삭제할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IPv4 address</source>
        <translation>IPv4 주소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import / Export addresses</source>
        <translation>주소 가져오기 / 내보내기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported addresses to existing ones</source>
        <translation>가져온 주소를 기존 주소에 추가</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace address list</source>
        <translation>주소 목록 바꾸기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save address list</source>
        <translation>주소 목록 저장</translation>
    </message>
</context>
<context>
    <name>PageSettingsLocalProxy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLocalProxy.qml" line="+47"/>
        <source>Port is required</source>
        <translation>포트를 입력하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Port must be between %1 and %2</source>
        <translation>포트는 %1에서 %2 사이여야 합니다</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+57"/>
        <source>Port %1 is already in use on this device. Choose a different one</source>
        <translation>포트 %1은(는) 이 기기에서 이미 사용 중입니다. 다른 포트를 선택하세요</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Port saved: %1</source>
        <translation>포트 저장됨: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local proxy is available only for Corvane Premium</source>
        <translation>로컬 프록시는 Corvane Premium에서만 사용할 수 있습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to determine the current server</source>
        <translation>현재 서버를 확인할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local proxy is already enabled for another server</source>
        <translation>다른 서버에서 이미 로컬 프록시를 사용 중입니다</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to enable local proxy. Check the port (%1-%2)</source>
        <translation>로컬 프록시를 켜지 못했습니다. 포트(%1-%2)를 확인하세요</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Local proxy stopped</source>
        <translation>로컬 프록시 중지됨</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port %1 is in use — selected free port %2</source>
        <translation>포트 %1이(가) 사용 중이므로 빈 포트 %2을(를) 선택했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VPN off. Local proxy running: 127.0.0.1:%1</source>
        <translation>VPN 꺼짐. 로컬 프록시 실행 중: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local proxy running: 127.0.0.1:%1</source>
        <translation>로컬 프록시 실행 중: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+10"/>
        <source>Local proxy</source>
        <translation>로컬 프록시</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.</source>
        <translation>브라우저 확장 프로그램 등 일부 앱은 VPN 대신 이 프록시를 통해 프리미엄 서비스를 이용할 수 있습니다. VPN과 로컬 프록시는 동시에 하나만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Local proxy is already running for &quot;%1&quot;. Turn it off there to use it with this server</source>
        <translation>로컬 프록시가 이미 &quot;%1&quot;에서 실행 중입니다. 이 서버에서 사용하려면 그쪽에서 먼저 끄세요</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Address and port</source>
        <translation>주소 및 포트</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copied: 127.0.0.1:%1</source>
        <translation>복사됨: 127.0.0.1:%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogViewer</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogViewer.qml" line="+42"/>
        <location line="+70"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Logs files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Logs file saved</source>
        <translation>로그 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>로그를 저장하지 못했습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tunnel</source>
        <translation>터널</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No logs yet</source>
        <translation>아직 로그가 없습니다</translation>
    </message>
</context>
<context>
    <name>PageSettingsLogging</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsLogging.qml" line="+24"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Archive files (*.zip)</source>
        <translation>압축 파일 (*.zip)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs?</source>
        <translation>모든 로그를 지울까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App and tunnel logs will be deleted from the device and can&apos;t be restored</source>
        <translation>앱 및 터널 로그가 기기에서 삭제되며 복원할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logs have been cleaned up</source>
        <translation>로그를 지웠습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Logs file saved</source>
        <translation>로그 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save logs. Try again later</source>
        <translation>로그를 저장하지 못했습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Logging</source>
        <translation>로그 기록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs help support figure out what&apos;s wrong</source>
        <translation>로그는 지원팀이 문제 원인을 찾는 데 도움이 됩니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Record logs</source>
        <translation>로그 기록하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording turns off after 14 days and logs are deleted</source>
        <translation>기록은 14일 후 자동으로 꺼지고 로그는 삭제됩니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tunnel</source>
        <translation>터널</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection events</source>
        <translation>연결 이벤트</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App events</source>
        <translation>앱 이벤트</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save all logs</source>
        <translation>모든 로그 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.zip archive with both logs</source>
        <translation>두 로그를 담은 .zip 압축 파일</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear all logs</source>
        <translation>모든 로그 지우기</translation>
    </message>
</context>
<context>
    <name>PageSettingsNewsNotifications</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsNewsNotifications.qml" line="+49"/>
        <source>News &amp; Notifications</source>
        <translation>뉴스 및 알림</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerData</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerData.qml" line="+26"/>
        <source>Cannot reboot server during active connection</source>
        <translation>연결 중에는 서버를 재부팅할 수 없습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All installed containers have been added to the application</source>
        <translation>설치된 모든 컨테이너가 앱에 추가되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new installed containers found</source>
        <translation>새로 설치된 컨테이너가 없습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?</source>
        <translation>새 커널 등 일부 업데이트는 재부팅 후에 적용됩니다. 지금 서버를 재부팅할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Check the server for previously installed Corvane services</source>
        <translation>서버에 이전에 설치된 Corvane 서비스 확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add them to the application if they were not displayed</source>
        <translation>표시되지 않았다면 앱에 추가합니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update server packages</source>
        <translation>서버 패키지 업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install system updates with the distribution&apos;s package manager</source>
        <translation>배포판의 패키지 관리자로 시스템 업데이트 설치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to update packages on the server?</source>
        <translation>서버의 패키지를 업데이트할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted.</source>
        <translation>업데이트에는 몇 분 정도 걸릴 수 있습니다. 서버의 Corvane 서비스가 잠시 다시 시작될 수 있습니다. 서버는 재부팅되지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+17"/>
        <location line="+12"/>
        <location line="+19"/>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Updating packages on %1</source>
        <translation>%1의 패키지 업데이트 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It may take several minutes</source>
        <translation>몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reboot server</source>
        <translation>서버 재부팅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to reboot the server?</source>
        <translation>서버를 재부팅할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?</source>
        <translation>재부팅에는 약 30초가 걸릴 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove server from application</source>
        <translation>앱에서 서버 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to remove the server from application?</source>
        <translation>앱에서 서버를 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All installed VadevodIVE services will still remain on the server.</source>
        <translation>설치된 VadevodIVE 서비스는 모두 서버에 그대로 남습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot remove server during active connection</source>
        <translation>연결 중에는 서버를 제거할 수 없습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear server from Corvane software</source>
        <translation>서버에서 Corvane 소프트웨어 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to clear server from Corvane software?</source>
        <translation>서버에서 Corvane 소프트웨어를 삭제할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot clear server from Corvane software during active connection</source>
        <translation>연결 중에는 서버에서 Corvane 소프트웨어를 삭제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget the saved server key</source>
        <translation>저장된 서버 키 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only after the server was rebuilt or its SSH key was replaced</source>
        <translation>서버를 다시 구축했거나 SSH 키를 교체한 경우에만</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>저장된 서버 키를 삭제할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server&apos;s key changed.</source>
        <translation>다음 연결 시 서버가 제시하는 키를 신뢰하고 저장합니다. 서버 키가 바뀐 이유를 아는 경우에만 진행하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forget</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerInfo.qml" line="+38"/>
        <source>Protocols</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Server name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PageSettingsServerProtocol</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServerProtocol.qml" line="+74"/>
        <source>%1 settings</source>
        <translation>%1 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This protocol is no longer supported.</source>
        <translation>더 이상 지원되지 않는 프로토콜입니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security</source>
        <translation>CorvaneWG 2.0은 오래되어 최신 보안 개선 사항이 없지만 계속 작동합니다. 더 강력한 프로토콜 보안을 위해 서버에 새 컨테이너를 배포하여 CorvaneWG 3.1로 전환하는 것이 좋습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 connection settings</source>
        <translation>%1 연결 설정</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the &quot;connect&quot; button to create a connection configuration</source>
        <translation>연결 구성을 만들려면 &quot;연결&quot; 버튼을 누르세요</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 server settings</source>
        <translation>%1 서버 설정</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clear profile</source>
        <translation>프로필 지우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear %1 profile?</source>
        <translation>%1 프로필을 지울까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection configuration will be deleted for this device only</source>
        <translation>이 기기의 연결 구성만 삭제됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+21"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Unable to clear %1 profile while there is an active connection</source>
        <translation>연결 중에는 %1 프로필을 지울 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 from server?</source>
        <translation>서버에서 %1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users with whom you shared a connection will no longer be able to connect to it.</source>
        <translation>연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot remove active container</source>
        <translation>활성 컨테이너는 제거할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PageSettingsServersList</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsServersList.qml" line="+67"/>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
</context>
<context>
    <name>PageSettingsSplitTunneling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSettingsSplitTunneling.qml" line="+16"/>
        <source>Sites files (*.json)</source>
        <translation>사이트 파일 (*.json)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot change split tunneling settings during active connection</source>
        <translation>연결 중에는 분할 터널링 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default server does not support split tunneling function</source>
        <translation>기본 서버는 분할 터널링 기능을 지원하지 않습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open sites file</source>
        <translation>사이트 파일 열기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save sites</source>
        <translation>사이트 저장</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Split tunneling</source>
        <translation>분할 터널링</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Via VPN</source>
        <translation>VPN 경유</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directly</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Addresses from the list should not be accessed via VPN</source>
        <translation>목록의 주소는 VPN을 거치지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the sites listed here will be accessed through the VPN</source>
        <translation>여기에 있는 사이트만 VPN을 통해 접속합니다</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+64"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Remove %1?</source>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+63"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>website or IP</source>
        <translation>웹사이트 또는 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add imported sites to existing ones</source>
        <translation>가져온 사이트를 기존 사이트에 추가</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace site list</source>
        <translation>사이트 목록 바꾸기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save site list</source>
        <translation>사이트 목록 저장</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear site list</source>
        <translation>사이트 목록 지우기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear site list?</source>
        <translation>사이트 목록을 지울까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All sites will be removed from list.</source>
        <translation>목록에서 모든 사이트가 제거됩니다.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiFreeInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiFreeInfo.qml" line="+76"/>
        <source>Free features</source>
        <translation>무료 기능</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiPremiumInfo</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiPremiumInfo.qml" line="+43"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Start %n-day free trial</source>
        <translation>
            <numerusform>%n일 무료 체험 시작</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscribe — %1 for %2</source>
        <translation>구독 — %2 %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>Try free for %n day(s)</source>
        <translation>
            <numerusform>%n일 동안 무료 체험</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Change plan</source>
        <translation>요금제 변경</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Premium features</source>
        <translation>프리미엄 기능</translation>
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
        <translation>필요에 맞는 VPN 서비스를 선택하세요.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardApiTrialEmail</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardApiTrialEmail.qml" line="+20"/>
        <source>Enter a valid email address</source>
        <translation>올바른 이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Create an account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To manage your subscription</source>
        <translation>구독 관리용</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We will create an account for your trial subscription and send important subscription updates to this email address</source>
        <translation>체험 구독용 계정을 만들고, 이 이메일 주소로 중요한 구독 관련 소식을 보내 드립니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardConfigSource</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardConfigSource.qml" line="+78"/>
        <source>Open backup file</source>
        <translation>백업 파일 열기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup files (*.backup)</source>
        <translation>백업 파일 (*.backup)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open config file</source>
        <translation>구성 파일 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config files (*.vpn *.ovpn *.conf *.json)</source>
        <translation>구성 파일 (*.vpn *.ovpn *.conf *.json)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logs files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logs file saved</source>
        <translation>로그 파일이 저장되었습니다</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+120"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the key, add a configuration file or scan the QR-code</source>
        <translation>키를 붙여넣거나, 구성 파일을 추가하거나, QR 코드를 스캔하세요</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert key</source>
        <translation>키 붙여넣기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other connection options</source>
        <translation>다른 연결 방법</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VPN by Corvane</source>
        <translation>Corvane VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The easiest way to connect to the VPN</source>
        <translation>가장 쉬운 VPN 연결 방법</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Self-hosted VPN</source>
        <translation>자체 호스팅 VPN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Corvane VPN on your own server</source>
        <translation>내 서버에 Corvane VPN 구성</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore from backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File with connection settings</source>
        <translation>연결 설정 파일</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QR code</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>I have nothing</source>
        <translation>아무것도 없음</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Site Corvane</source>
        <translation>Corvane 사이트</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enable logs</source>
        <translation>로그 기록 켜기</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export client logs</source>
        <translation>클라이언트 로그 내보내기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support tag</source>
        <translation>지원 태그</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardCredentials</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardCredentials.qml" line="+21"/>
        <source>Ip address cannot be empty</source>
        <translation>IP 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login cannot be empty</source>
        <translation>로그인 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password/private key cannot be empty</source>
        <translation>비밀번호/개인 키를 입력하세요</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Configure your server</source>
        <translation>서버 구성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You&apos;ll need server credentials. Enter the server IP and password</source>
        <translation>서버 접속 정보가 필요합니다. 서버 IP와 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server IP address [:port]</source>
        <translation>서버 IP 주소 [:포트]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>255.255.255.255:22</source>
        <translation>255.255.255.255:22</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SSH Username</source>
        <translation>SSH 사용자 이름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password or SSH private key</source>
        <translation>비밀번호 또는 SSH 개인 키</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one</source>
        <translation>SSH 키 요구 사항: PEM 형식의 ED25519 및 RSA 키를 지원합니다. BEGIN/END 줄을 포함한 개인 키 전체를 붙여넣으세요. 키가 작동하지 않으면 호환되는 키를 새로 생성하세요</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Don&apos;t have a server?</source>
        <translation>서버가 없으신가요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Hosting - VPN servers without complicated settings</source>
        <translation>Corvane Hosting - 복잡한 설정이 필요 없는 VPN 서버</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>How to run your VPN server</source>
        <translation>VPN 서버를 운영하는 방법</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where to get connection data, step-by-step instructions for buying a VPS</source>
        <translation>접속 정보를 얻는 곳과 VPS 구매 단계별 안내</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties</source>
        <translation>입력한 모든 데이터는 철저히 기밀로 유지되며 Corvane나 제3자에게 공유되거나 공개되지 않습니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardEasy</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardEasy.qml" line="+111"/>
        <source>Choose Installation Type</source>
        <translation>설치 유형 선택</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a VPN protocol</source>
        <translation>VPN 프로토콜 선택</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Skip setup</source>
        <translation>설정 건너뛰기</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardInstalling</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardInstalling.qml" line="+15"/>
        <source>Usually it takes no more than 5 minutes</source>
        <translation>보통 5분 이내에 완료됩니다</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The server has already been added to the application</source>
        <translation>이 서버는 이미 앱에 추가되어 있습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software</source>
        <translation>Corvane가 서버에서 다른 소프트웨어가 설치 중인 것을 감지했습니다. 서버에서 다른 소프트웨어 설치가 끝날 때까지 Corvane 설치가 일시 중지됩니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel installation</source>
        <translation>설치 취소</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocolSettings</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocolSettings.qml" line="+97"/>
        <location line="+107"/>
        <source>Enter a valid email for the TLS certificate</source>
        <translation>TLS 인증서에 사용할 올바른 이메일을 입력하세요</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>The port must be in the range of 1 to 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Installing %1</source>
        <translation>%1 설치 중</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More detailed</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network protocol</source>
        <translation>네트워크 프로토콜</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Will be saved as %1</source>
        <translation>%1(으)로 저장됩니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ACME email</source>
        <translation>ACME 이메일</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.</source>
        <translation>DNS A 레코드와, 인터넷에서 접근 가능한 비어 있는 443(HTTPS) 및 80(ACME) 포트가 필요합니다. 둘 중 하나라도 사용 중이거나 차단되어 있으면 프록시가 작동하지 않습니다. 기존 Telegram MTProxy 링크는 작동하지 않습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Install</source>
        <translation>설치</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardProtocols</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardProtocols.qml" line="+71"/>
        <source>VPN protocol</source>
        <translation>VPN 프로토콜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.</source>
        <translation>가장 중요하게 생각하는 것을 선택하세요. 나중에 다른 프로토콜과 DNS 프록시, SFTP 같은 추가 서비스도 설치할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardQrReader</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardQrReader.qml" line="+27"/>
        <source>Point the camera at the QR code and hold for a couple of seconds. </source>
        <translation>카메라를 QR 코드에 맞추고 몇 초간 유지하세요. </translation>
    </message>
</context>
<context>
    <name>PageSetupWizardStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardStart.qml" line="+43"/>
        <source>Let&apos;s get started</source>
        <translation>시작하기</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardTextKey</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardTextKey.qml" line="+53"/>
        <source>Connection key</source>
        <translation>연결 키</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line that starts with vpn://...</source>
        <translation>vpn://...으로 시작하는 문자열</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>PageSetupWizardViewConfig</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageSetupWizardViewConfig.qml" line="+76"/>
        <source>New connection</source>
        <translation>새 연결</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Collapse content</source>
        <translation>내용 접기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show content</source>
        <translation>내용 보기</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.</source>
        <translation>WireGuard 난독화를 사용합니다. 통신사에서 WireGuard를 차단하는 경우 유용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.</source>
        <translation>신뢰할 수 있는 출처의 연결 코드만 사용하세요. 공개된 곳에서 얻은 코드는 데이터를 가로채기 위해 만들어졌을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <location filename="../app/ui/qml/Components/ShareClientInfoSheet.qml" line="+39"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="+540"/>
        <source>Creation date: %1</source>
        <translation>생성일: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latest handshake: %1</source>
        <translation>마지막 핸드셰이크: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data received: %1</source>
        <translation>받은 데이터: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data sent: %1</source>
        <translation>보낸 데이터: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allowed IPs: %1</source>
        <translation>허용된 IP: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Revoke</source>
        <translation>폐기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Client name</source>
        <translation>클라이언트 이름</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-433"/>
        <source>The field can&apos;t be empty</source>
        <translation>이 필드는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShare.qml" line="-78"/>
        <source>For the VadevodIVE app</source>
        <translation>VadevodIVE 앱용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE 구성 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenVPN native format</source>
        <translation>OpenVPN 고유 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save OpenVPN config</source>
        <translation>OpenVPN 구성 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WireGuard native format</source>
        <translation>WireGuard 고유 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save WireGuard config</source>
        <translation>WireGuard 구성 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CorvaneWG native format</source>
        <translation>CorvaneWG 고유 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save CorvaneWG config</source>
        <translation>CorvaneWG 구성 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay native format</source>
        <translation>XRay 고유 형식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save XRay config</source>
        <translation>XRay 구성 저장</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Revoke the config for a user - %1?</source>
        <translation>사용자 %1의 구성을 폐기할까요?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user will no longer be able to connect to your server.</source>
        <translation>이 사용자는 더 이상 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Connection to %1</source>
        <translation>%1 연결</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with connection settings to %1</source>
        <translation>%1 연결 설정 파일</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Config revoked</source>
        <translation>구성이 폐기되었습니다</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Share VPN Access</source>
        <translation>VPN 액세스 공유</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+175"/>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Share VPN access without the ability to manage the server</source>
        <translation>서버 관리 권한 없이 VPN 액세스 공유</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New client</source>
        <translation>새 클라이언트</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+1"/>
        <source>Connection format</source>
        <translation>연결 형식</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+130"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Share full access to the server and VPN</source>
        <translation>서버 및 VPN 전체 액세스 공유</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use for your own devices, or share with those you trust to manage the server.</source>
        <translation>내 기기에서 사용하거나, 서버 관리를 맡길 만큼 신뢰하는 사람과 공유하세요.</translation>
    </message>
</context>
<context>
    <name>PageShareConnection</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareConnection.qml" line="+18"/>
        <source>Save VadevodIVE config</source>
        <translation>VadevodIVE 구성 저장</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Config files (*</source>
        <translation>구성 파일 (*</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Copy config string</source>
        <translation>구성 문자열 복사</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Show connection settings</source>
        <translation>연결 설정 보기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>To read the QR code in the Corvane app, tap + in the main menu → &apos;QR code&apos;</source>
        <translation>Corvane 앱에서 QR 코드를 읽으려면 메인 메뉴에서 + → &apos;QR 코드&apos;를 누르세요</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This config is too large for a QR code. Share the file or copy the connection settings instead.</source>
        <translation>구성이 너무 커서 QR 코드로 만들 수 없습니다. 파일을 공유하거나 연결 설정을 복사하세요.</translation>
    </message>
</context>
<context>
    <name>PageShareFullAccess</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageShareFullAccess.qml" line="+23"/>
        <source>Accessing %1</source>
        <translation>%1 액세스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File with accessing settings to %1</source>
        <translation>%1 액세스 설정 파일</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Full access to the server and VPN</source>
        <translation>서버 및 VPN 전체 액세스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We recommend that you use full access to the server only for your own additional devices.
</source>
        <translation>서버 전체 액세스는 본인의 다른 기기에서만 사용하는 것이 좋습니다.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. </source>
        <translation>다른 사람과 전체 액세스를 공유하면 그 사람이 서버의 프로토콜과 서비스를 제거하거나 추가할 수 있어, 모든 사용자의 VPN이 제대로 작동하지 않을 수 있습니다. </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageStart.qml" line="+214"/>
        <source>Do you want to forget the saved server key?</source>
        <translation>저장된 서버 키를 삭제할까요?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forget</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Logging was disabled after 14 days, log files were deleted</source>
        <translation>14일이 지나 로그 기록이 꺼지고 로그 파일이 삭제되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings restored from backup file</source>
        <translation>백업 파일에서 설정을 복원했습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Logging is enabled. It switches itself off after 14 days, and all log files are then deleted.</source>
        <translation>로그 기록이 켜져 있습니다. 14일 후 자동으로 꺼지며, 그때 모든 로그 파일이 삭제됩니다.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>PageUpdate</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageUpdate.qml" line="+39"/>
        <source>Done. Install the update</source>
        <translation>다운로드 완료. 업데이트를 설치하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be downloaded. Download it manually from %1</source>
        <translation>업데이트를 다운로드하지 못했습니다. %1에서 직접 다운로드하세요</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>New version available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No release notes yet</source>
        <translation>아직 릴리스 노트가 없습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>새 기능</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Improved</source>
        <translation>개선</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fixed</source>
        <translation>수정</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Downloading update...</source>
        <translation>업데이트 다운로드 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Update app</source>
        <translation>앱 업데이트</translation>
    </message>
</context>
<context>
    <name>PassphraseDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/PassphraseDrawer.qml" line="+41"/>
        <source>Private key passphrase</source>
        <translation>개인 키 암호</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ProtocolSaveStep</name>
    <message>
        <location filename="../app/ui/qml/Components/ProtocolSaveStep.qml" line="+18"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>연결 중에는 설정을 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Save settings?</source>
        <translation>설정을 저장할까요?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it.</source>
        <translation>연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only the settings for this device will be changed</source>
        <translation>이 기기의 설정만 변경됩니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/services/pagecontroller.cpp" line="+39"/>
        <location filename="../core/errorcode.cpp" line="+490"/>
        <source>ErrorCode: %1. </source>
        <translation>오류 코드: %1. </translation>
    </message>
    <message>
        <location filename="../configs/cwgprotocolconfig.cpp" line="+242"/>
        <source> (version 3.1)</source>
        <translation> (버전 3.1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 2)</source>
        <translation> (버전 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (version 1.5)</source>
        <translation> (버전 1.5)</translation>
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
        <translation>REALITY는 XRay 개발진이 만든 혁신적인 프로토콜로, 강력한 인터넷 검열에 대응하도록 특별히 설계되었습니다. REALITY는 TLS 핸드셰이크 단계에서 검열 시스템을 식별하고, 의심스러운 트래픽을 www.wikipedia.org 같은 정상적인 웹사이트로 자연스럽게 우회시키면서 실제 TLS 인증서를 제공합니다. 덕분에 특별한 설정 없이도 VPN 트래픽이 일반 웹 트래픽과 구별되지 않습니다.
VMess, VLESS, XTLS-Vision 같은 기존 프로토콜과 달리 REALITY에는 고급 &quot;피아 식별&quot; 메커니즘이 내장되어 있어 DPI 및 기타 트래픽 분석 기법을 효과적으로 막아 냅니다.

특징:
* 능동적 탐지와 DPI 감지에 강함
* 트래픽 위장에 특별한 설정이 필요 없음
* 검열이 심한 지역에서 매우 효과적
* 기기 배터리 소모가 적음
* TCP 프로토콜로 작동</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CorvaneWG protocol will be installed. It provides high connection speed and ensures stable operation even in the most challenging network conditions.</source>
        <translation>CorvaneWG 프로토콜이 설치됩니다. 연결 속도가 빠르고, 까다로운 네트워크 환경에서도 안정적으로 작동합니다.</translation>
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
        <translation>Tor 네트워크의 웹사이트</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>CorvaneDNS</source>
        <translation>CorvaneDNS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SFTP file sharing service</source>
        <translation>SFTP 파일 공유 서비스</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+133"/>
        <location filename="../core/protocolutils.cpp" line="+223"/>
        <source>SOCKS5 proxy server</source>
        <translation>SOCKS5 프록시 서버</translation>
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
        <translation>CorvaneWG는 WireGuard를 기반으로 한 Corvane 전용 프로토콜입니다. 연결 속도가 빠르고, 까다로운 네트워크 환경에서도 안정적으로 작동합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WireGuard - popular VPN protocol with high performance, high speed and low power consumption.</source>
        <translation>WireGuard - 성능이 뛰어나고 속도가 빠르며 전력 소모가 적은 인기 VPN 프로토콜입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN is the most popular VPN protocol, with flexible configuration options. It uses its own security protocol with SSL/TLS for key exchange.</source>
        <translation>OpenVPN은 가장 널리 쓰이는 VPN 프로토콜로, 구성 옵션이 유연합니다. 자체 보안 프로토콜을 사용하며 키 교환에는 SSL/TLS를 사용합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>This protocol is no longer supported.</source>
        <translation>더 이상 지원되지 않는 프로토콜입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IKEv2/IPsec -  Modern stable protocol, a bit faster than others, restores connection after signal loss. It has native support on the latest versions of Android and iOS.</source>
        <translation>IKEv2/IPsec - 최신의 안정적인 프로토콜로, 다른 프로토콜보다 약간 빠르며 신호가 끊겨도 연결을 복구합니다. 최신 버전의 Android와 iOS에서 기본 지원됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XRay with REALITY masks VPN traffic as web traffic and protects against active probing. It is highly resistant to detection and offers high speed.</source>
        <translation>REALITY를 사용하는 XRay는 VPN 트래픽을 웹 트래픽처럼 위장하고 능동적 탐지를 막아 줍니다. 탐지되기 매우 어렵고 속도도 빠릅니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deploy a WordPress site on the Tor network in two clicks.</source>
        <translation>클릭 두 번으로 Tor 네트워크에 WordPress 사이트를 배포합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the current DNS server with your own. This will increase your privacy level.</source>
        <translation>현재 DNS 서버를 직접 운영하는 DNS 서버로 바꿉니다. 개인정보 보호 수준이 높아집니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create a file vault on your server to securely store and transfer files.</source>
        <translation>서버에 파일 보관소를 만들어 파일을 안전하게 저장하고 전송합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telegram MTProto proxy server</source>
        <translation>Telegram MTProto 프록시 서버</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram MTProto proxy (Telemt, Rust)</source>
        <translation>Telegram MTProto 프록시(Telemt, Rust)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telegram WEB proxy (tproxy-server)</source>
        <translation>Telegram WEB 프록시(tproxy-server)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OpenVPN is one of the most popular and reliable VPN protocols. It uses SSL/TLS encryption, supports a wide variety of devices and operating systems, and is continuously improved by the community due to its open-source nature. It provides a good balance between speed and security but is easily recognized by DPI systems, making it susceptible to blocking.

Features:
* Available on all VadevodIVE platforms
* Normal battery consumption on mobile devices
* Flexible customization for various devices and OS
* Operates over both TCP and UDP protocols</source>
        <translation>OpenVPN은 가장 널리 쓰이고 신뢰받는 VPN 프로토콜 중 하나입니다. SSL/TLS 암호화를 사용하고 다양한 기기와 운영 체제를 지원하며, 오픈 소스이기 때문에 커뮤니티에서 꾸준히 개선하고 있습니다. 속도와 보안의 균형이 좋지만 DPI 시스템에 쉽게 식별되어 차단되기 쉽습니다.

특징:
* 모든 VadevodIVE 플랫폼에서 사용 가능
* 모바일 기기에서 보통 수준의 배터리 소모
* 다양한 기기와 OS에 맞춘 유연한 설정
* TCP와 UDP 프로토콜 모두에서 작동</translation>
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
        <translation>WireGuard는 모든 기기에서 안정적인 연결과 뛰어난 성능을 제공하는 간결한 최신 VPN 프로토콜입니다. 고정된 암호화 설정을 사용하여 OpenVPN보다 지연 시간이 짧고 데이터 전송 속도가 빠릅니다. 다만 고유한 패킷 특징 때문에 DPI 시스템에 쉽게 식별되어 차단되기 쉽습니다.

특징:
* 모든 VadevodIVE 플랫폼에서 사용 가능
* 모바일 기기에서 전력 소모가 적음
* 최소한의 구성만 필요
* DPI 시스템에 쉽게 감지됨(차단되기 쉬움)
* UDP 프로토콜로 작동</translation>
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
        <translation>CorvaneWG는 WireGuard를 기반으로 한 최신 VPN 프로토콜로, 간결한 구조와 모든 기기에서의 높은 성능을 함께 갖추었습니다. 고급 난독화 기술로 WireGuard의 주요 약점(DPI 시스템에 쉽게 감지됨)을 해결하여, VPN 트래픽을 일반 인터넷 트래픽과 구별할 수 없게 만듭니다.

CorvaneWG는 빠르고 눈에 띄지 않는 VPN 연결을 원하는 분께 훌륭한 선택입니다.

특징:
* 모든 VadevodIVE 플랫폼에서 사용 가능
* 모바일 기기에서 배터리 소모가 적음
* 최소한의 설정만 필요
* 트래픽 분석 시스템(DPI)에 감지되지 않음
* UDP 프로토콜로 작동</translation>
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
        <translation>IKEv2는 IPSec 암호화와 결합된 최신의 신뢰할 수 있는 VPN 프로토콜입니다. 네트워크나 기기를 전환할 때 빠르게 다시 연결되어 변화가 잦은 네트워크 환경에 적합합니다. 보안과 속도는 좋지만 DPI 시스템에 쉽게 식별되어 차단되기 쉽습니다.

특징:
* VadevodIVE에서는 Windows에서만 사용 가능
* 모바일 기기에서 배터리 소모가 적음
* 최소한의 구성만 필요
* DPI 분석 시스템에 감지됨(쉽게 차단됨)
* UDP 프로토콜로 작동(포트 500 및 4500)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS Service</source>
        <translation>DNS 서비스</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After installation, Corvane will create a

 file storage on your server. You will be able to access it using
 FileZilla or other SFTP clients, as well as mount the disk on your device to access
 it directly from your device.

For more detailed information, you can
 find it in the support section under &quot;Create SFTP file storage.&quot; </source>
        <translation>설치가 끝나면 Corvane가 서버에

파일 저장소를 만듭니다. FileZilla나 다른 SFTP 클라이언트로
접근할 수 있고, 기기에 디스크로 마운트하여
기기에서 바로 사용할 수도 있습니다.

자세한 내용은
지원 섹션의 &quot;SFTP 파일 저장소 만들기&quot;를 참고하세요. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Telegram MTProto proxy server. Allows Telegram clients to connect through your server using the MTProto protocol. Supports FakeTLS mode for bypassing DPI-based blocking.</source>
        <translation>Telegram MTProto 프록시 서버입니다. Telegram 클라이언트가 MTProto 프로토콜로 서버를 통해 연결할 수 있습니다. DPI 기반 차단을 우회하는 FakeTLS 모드를 지원합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram MTProto proxy powered by Telemt (Rust). Supports secure and TLS fronting modes with optional traffic masking.</source>
        <translation>Telemt(Rust) 기반 Telegram MTProto 프록시입니다. secure 모드와 TLS 프런팅 모드를 지원하며 트래픽 위장을 선택적으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Telegram WEB proxy. Clients connect over HTTPS to a hostname; the server relays traffic to official MTProxy. Requires a domain, ports 80 and 443, and a WEB-capable Telegram app.</source>
        <translation>Telegram WEB 프록시입니다. 클라이언트는 HTTPS로 호스트 이름에 연결하고, 서버는 트래픽을 공식 MTProxy로 중계합니다. 도메인, 80 및 443 포트, WEB을 지원하는 Telegram 앱이 필요합니다.</translation>
    </message>
    <message>
        <location filename="../core/errorcode.cpp" line="-475"/>
        <source>No error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function not implemented</source>
        <translation>구현되지 않은 기능</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background service is not running</source>
        <translation>백그라운드 서비스가 실행 중이 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected protocol is not supported on the current platform</source>
        <translation>선택한 프로토콜은 현재 플랫폼에서 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting could not be saved; it stays as it was.</source>
        <translation>설정을 저장할 수 없습니다. 이전 설정이 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server check failed</source>
        <translation>서버 확인 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server port already used. Check for another software</source>
        <translation>서버 포트가 이미 사용 중입니다. 다른 소프트웨어를 확인하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker container missing</source>
        <translation>서버 오류: Docker 컨테이너 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Docker failed</source>
        <translation>서버 오류: Docker 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installation canceled by user</source>
        <translation>사용자가 설치를 취소했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user is not a member of the sudo group</source>
        <translation>사용자가 sudo 그룹에 속해 있지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Package manager error</source>
        <translation>서버 오류: 패키지 관리자 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sudo package is not pre-installed on the server</source>
        <translation>서버에 sudo 패키지가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server user&apos;s home directory is not accessible</source>
        <translation>서버 사용자의 홈 디렉터리에 접근할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Action not allowed in sudoers</source>
        <translation>sudoers에서 허용되지 않은 작업입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user&apos;s password is required</source>
        <translation>사용자 비밀번호가 필요합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: runc doesn&apos;t work on cgroups v2</source>
        <translation>Docker 오류: runc가 cgroups v2에서 작동하지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: cgroup mountpoint does not exist</source>
        <translation>서버 오류: cgroup 마운트 지점이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Docker error: The pull rate limit has been reached</source>
        <translation>Docker 오류: 풀(pull) 요청 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: Linux kernel is too old</source>
        <translation>서버 오류: Linux 커널이 너무 오래되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: invalid or unreadable XRay server configuration</source>
        <translation>서버 오류: XRay 서버 구성이 잘못되었거나 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: XRay server has no VLESS clients</source>
        <translation>서버 오류: XRay 서버에 VLESS 클라이언트가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: failed to read XRay Reality keys from the server</source>
        <translation>서버 오류: 서버에서 XRay Reality 키를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: The default container runtime available for installation on this server is not supported.
 Install Docker Engine on the server manually and try again.</source>
        <translation>서버 오류: 이 서버에 설치할 수 있는 기본 컨테이너 런타임은 지원되지 않습니다.
서버에 Docker Engine을 직접 설치한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Container runtime error: The container runtime service is not running.
 Check the container runtime service on the server, or wait about a minute and try again.</source>
        <translation>컨테이너 런타임 오류: 컨테이너 런타임 서비스가 실행 중이 아닙니다.
서버의 컨테이너 런타임 서비스를 확인하거나, 1분쯤 기다린 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: could not preserve the XRay keys stored on the server. The settings were not changed, so the existing configurations keep working. Check that the server is reachable and try again.</source>
        <translation>서버 오류: 서버에 저장된 XRay 키를 보존하지 못했습니다. 설정은 변경되지 않았으므로 기존 구성은 계속 작동합니다. 서버에 연결할 수 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: could not create a TLS certificate on the XRay server. The previous settings were left unchanged. Try again, or use Reality.</source>
        <translation>서버 오류: XRay 서버에서 TLS 인증서를 만들지 못했습니다. 이전 설정은 그대로 유지됩니다. 다시 시도하거나 Reality를 사용하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay rejected the new configuration. Nothing was changed, the server keeps running with the previous settings.</source>
        <translation>서버 오류: XRay가 새 구성을 거부했습니다. 아무것도 변경되지 않았으며 서버는 이전 설정으로 계속 실행됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: XRay did not start with the new configuration. The previous settings were restored and the server is running again.</source>
        <translation>서버 오류: XRay가 새 구성으로 시작되지 않았습니다. 이전 설정을 복원했으며 서버가 다시 실행 중입니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: XRay is not accepting connections and the previous configuration could not be restored. The server needs attention: check it over SSH, or reinstall the protocol.</source>
        <translation>서버 오류: XRay가 연결을 받지 않으며 이전 구성을 복원하지 못했습니다. 서버 점검이 필요합니다. SSH로 확인하거나 프로토콜을 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the previous data volume could not be removed. Installing on top of it would reuse the old keys, so the configurations you expected to revoke would keep working. Check the server and try again.</source>
        <translation>서버 오류: 이전 데이터 볼륨을 제거하지 못했습니다. 그 위에 설치하면 이전 키를 다시 사용하게 되어, 폐기하려던 구성이 계속 작동합니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: XRay could not generate its keys on the server. Check the server and try again.</source>
        <translation>서버 오류: XRay가 서버에서 키를 생성하지 못했습니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The old XRay container will not start, so its keys cannot be preserved. Applying these settings will recreate it with new keys, and all existing configurations will stop working.</source>
        <translation>이전 XRay 컨테이너가 시작되지 않아 키를 보존할 수 없습니다. 이 설정을 적용하면 새 키로 컨테이너를 다시 만들며, 기존 구성은 모두 작동하지 않게 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings not sent: the port must be a number between 1 and 65535</source>
        <translation>설정을 보내지 않음: 포트는 1에서 65535 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the VPN address subnet must be an IPv4 address</source>
        <translation>설정을 보내지 않음: VPN 주소 서브넷은 IPv4 주소여야 합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings not sent: the host or domain name must be letters, digits, hyphens and dots</source>
        <translation>설정을 보내지 않음: 호스트 또는 도메인 이름에는 문자, 숫자, 하이픈, 점만 사용할 수 있습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the public host must be a host name or an IP address other devices can reach</source>
        <translation>설정을 보내지 않음: 공인 호스트는 다른 기기에서 접근할 수 있는 호스트 이름 또는 IP 주소여야 합니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: a junk packet or magic header parameter must be a number or a range such as 100-200</source>
        <translation>설정을 보내지 않음: 정크 패킷 또는 매직 헤더 매개변수는 숫자 또는 100-200과 같은 범위여야 합니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings not sent: the e-mail address is not valid</source>
        <translation>설정을 보내지 않음: 이메일 주소가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server error: the running VPN service did not take the change. Nothing was issued; check the server and try again.</source>
        <translation>서버 오류: 실행 중인 VPN 서비스가 변경 사항을 적용하지 않아 아무것도 발급되지 않았습니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: not every container could be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>서버 오류: 일부 컨테이너를 제거하지 못했습니다. 앱의 목록은 변경되지 않았습니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container could not be removed. The program&apos;s list was not changed; check the server and try again.</source>
        <translation>서버 오류: 컨테이너를 제거하지 못했습니다. 앱의 목록은 변경되지 않았습니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the server did not accept the restart command.</source>
        <translation>서버 오류: 서버가 재부팅 명령을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the service could not be started or stopped. Its state in the program was not changed.</source>
        <translation>서버 오류: 서비스를 시작하거나 중지하지 못했습니다. 앱에 표시된 서비스 상태는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the container does not stay running (it stopped or keeps restarting). Check the server and try again.</source>
        <translation>서버 오류: 컨테이너가 실행 상태를 유지하지 못합니다(중지되었거나 재시작을 반복합니다). 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: a file sent to the server did not arrive whole (is its disk full or read-only?). Nothing was reloaded.</source>
        <translation>서버 오류: 서버로 보낸 파일이 온전히 도착하지 않았습니다(서버 디스크가 가득 찼거나 읽기 전용인가요?). 아무것도 다시 로드되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the VPN service could not be restarted after the change. Check the server and try again.</source>
        <translation>서버 오류: 변경 후 VPN 서비스를 다시 시작하지 못했습니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: the client certificate could not be made on the server. Nothing was issued.</source>
        <translation>서버 오류: 서버에서 클라이언트 인증서를 만들지 못했습니다. 아무것도 발급되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: Docker&apos;s container runtime refused to start the container.</source>
        <translation>서버 오류: Docker의 컨테이너 런타임이 컨테이너 시작을 거부했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Server error: there is no space left on the server&apos;s disk.</source>
        <translation>서버 오류: 서버 디스크에 남은 공간이 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server error: the server&apos;s certificate or revocation list could not be renewed. Clients will be refused once it runs out; check the server and try again.</source>
        <translation>서버 오류: 서버 인증서 또는 폐기 목록을 갱신하지 못했습니다. 유효 기간이 끝나면 클라이언트 연결이 거부됩니다. 서버를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: the service did not start in its container. Settings that were being applied were not kept.</source>
        <translation>서버 오류: 서비스가 컨테이너에서 시작되지 않았습니다. 적용 중이던 설정은 유지되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Server error: installation step &quot;internal network&quot; failed: the container could not join the program&apos;s network on the server. The unfinished container was removed; check Docker on the server and install again.</source>
        <translation>서버 오류: 설치 단계 &quot;내부 네트워크&quot; 실패: 컨테이너가 서버에 있는 프로그램의 네트워크에 참여하지 못했습니다. 완료되지 않은 컨테이너는 제거되었습니다. 서버의 Docker를 확인하고 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;tunnel device&quot; failed: the container&apos;s tunnel device could not be made. The unfinished container was removed; install again.</source>
        <translation>서버 오류: 설치 단계 &quot;터널 장치&quot; 실패: 컨테이너의 터널 장치를 만들지 못했습니다. 완료되지 않은 컨테이너는 제거되었습니다. 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;certificate authority&quot; failed: the server&apos;s authority and keys could not be made. The unfinished container was removed; install again.</source>
        <translation>서버 오류: 설치 단계 &quot;인증 기관&quot; 실패: 서버의 인증 기관과 키를 만들지 못했습니다. 완료되지 않은 컨테이너는 제거되었습니다. 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server error: installation step &quot;configuration&quot; failed: the service&apos;s files were not written in the container. The unfinished container was removed; install again.</source>
        <translation>서버 오류: 설치 단계 &quot;구성&quot; 실패: 서비스 파일이 컨테이너에 기록되지 않았습니다. 완료되지 않은 컨테이너는 제거되었습니다. 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Server warning: the server&apos;s certificate authority is near its end and cannot be renewed. Reinstall the protocol on the server before that date; clients will be refused after it.</source>
        <translation>서버 경고: 서버의 인증 기관이 곧 만료되며 갱신할 수 없습니다. 그 날짜 전에 서버에서 프로토콜을 다시 설치하세요. 이후에는 클라이언트가 거부됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SSH request was denied</source>
        <translation>SSH 요청이 거부되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH request was interrupted</source>
        <translation>SSH 요청이 중단되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSH internal error</source>
        <translation>SSH 내부 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid private key or invalid passphrase entered</source>
        <translation>개인 키가 잘못되었거나 암호가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected private key format is not supported, use openssh ED25519 key types or PEM key types</source>
        <translation>선택한 개인 키 형식은 지원되지 않습니다. openssh ED25519 또는 PEM 형식의 키를 사용하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timeout connecting to server</source>
        <translation>서버 연결 시간 초과</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused: nothing answers on the server&apos;s SSH port</source>
        <translation>연결 거부됨: 서버의 SSH 포트에서 응답이 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host unreachable: no network route leads to the server</source>
        <translation>호스트에 연결할 수 없음: 서버로 가는 네트워크 경로가 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host name not found: check the server&apos;s address</source>
        <translation>호스트 이름을 찾을 수 없음: 서버 주소를 확인하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server&apos;s identity has changed since the last connection. If the server was not rebuilt, someone may be intercepting the connection.</source>
        <translation>마지막 연결 이후 서버의 신원이 바뀌었습니다. 서버를 다시 구축하지 않았다면 누군가 연결을 가로채고 있을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCP error: Generic failure</source>
        <translation>SCP 오류: 일반 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN config missing</source>
        <translation>OpenVPN 구성 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN management server error</source>
        <translation>OpenVPN 관리 서버 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN executable missing</source>
        <translation>OpenVPN 실행 파일 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane helper service error</source>
        <translation>Corvane 도우미 서비스 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon did not answer: check that it is installed and running</source>
        <translation>터널 데몬이 응답하지 않았습니다: 설치되어 실행 중인지 확인하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection was not made in time: the VPN server did not answer</source>
        <translation>제시간에 연결되지 않았습니다: VPN 서버가 응답하지 않았습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service stopped, so the connection was ended</source>
        <translation>백그라운드 서비스가 중지되어 연결이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s name could not be resolved: check the network connection and the server&apos;s address</source>
        <translation>서버 이름을 확인할 수 없습니다: 네트워크 연결과 서버 주소를 확인하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel daemon could not set up the tunnel</source>
        <translation>터널 데몬이 터널을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The background service could not start the VPN program</source>
        <translation>백그라운드 서비스가 VPN 프로그램을 시작하지 못했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the tunnel&apos;s addresses could not be learned: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch가 켜져 있지만 터널 주소를 알 수 없습니다: 보호되지 않은 상태로 두는 대신 연결을 종료했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The kill switch is on but the background service could not arm it: the connection was ended rather than left unprotected</source>
        <translation>KillSwitch가 켜져 있지만 백그라운드 서비스가 이를 활성화하지 못했습니다: 보호되지 않은 상태로 두는 대신 연결을 종료했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background service did not answer in time, so the connection was ended</source>
        <translation>백그라운드 서비스가 제때 응답하지 않아 연결이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tunnel&apos;s process did not answer in time, so the connection was ended</source>
        <translation>터널 프로세스가 제때 응답하지 않아 연결이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenVPN stopped, so the connection was ended</source>
        <translation>OpenVPN이 중지되어 연결이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tunnel daemon ended the connection before it was made</source>
        <translation>터널 데몬이 연결이 설정되기 전에 연결을 종료했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>연결할 수 없음: 다른 VPN 연결이 활성화되어 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenVPN stopped with a fatal error; the log has its message</source>
        <translation>OpenVPN이 치명적인 오류로 중지되었습니다. 메시지는 로그에 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t setup OpenVPN TAP network adapter</source>
        <translation>OpenVPN TAP 네트워크 어댑터를 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN pool error: no available addresses</source>
        <translation>VPN 풀 오류: 사용 가능한 주소가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenSSL failed</source>
        <translation>OpenSSL 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Xray engine did not start or stopped unexpectedly</source>
        <translation>Xray 엔진이 시작되지 않았거나 예기치 않게 중지되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tunnel device&apos;s helper (tun2socks) stopped unexpectedly</source>
        <translation>터널 장치 도우미(tun2socks)가 예기치 않게 중지되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The config does not contain any containers and credentials for connecting to the server</source>
        <translation>구성에 서버 연결용 컨테이너와 인증 정보가 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open config file</source>
        <translation>구성 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VPN Protocols is not installed.
 Please install VPN container at first</source>
        <translation>VPN 프로토콜이 설치되어 있지 않습니다.
먼저 VPN 컨테이너를 설치하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup files cannot be imported here. Use &apos;Restore from backup&apos; instead.</source>
        <translation>여기서는 백업 파일을 가져올 수 없습니다. &apos;백업에서 복원&apos;을 사용하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup file is corrupted or has invalid format</source>
        <translation>백업 파일이 손상되었거나 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This legacy Corvane subscription format is no longer supported</source>
        <translation>이 이전 Corvane 구독 형식은 더 이상 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This protocol is no longer supported. Please select another protocol or remove this container from the server settings.</source>
        <translation>더 이상 지원되지 않는 프로토콜입니다. 다른 프로토콜을 선택하거나 서버 설정에서 이 컨테이너를 제거하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This configuration was created in a newer version of the application and is not fully supported. Please update the application</source>
        <translation>이 구성은 최신 버전의 앱에서 만들어져 완전히 지원되지 않습니다. 앱을 업데이트하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The configuration is larger than 1 MiB and was not imported</source>
        <translation>구성이 1 MiB보다 커서 가져오지 않았습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is too large to restore: it may hold at most 10,000 servers in at most 64 MiB</source>
        <translation>백업이 너무 커서 복원할 수 없습니다: 최대 64 MiB, 서버 10,000개까지 담을 수 있습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some configurations from the backup were not restored because they require a newer version of the application</source>
        <translation>백업의 일부 구성은 최신 버전의 앱이 필요하여 복원되지 않았습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This OpenVPN profile cannot be used: it holds a line that this program does not run</source>
        <translation>이 OpenVPN 프로필은 사용할 수 없습니다: 이 앱이 실행하지 않는 줄이 들어 있습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A file that this OpenVPN profile names cannot be used</source>
        <translation>이 OpenVPN 프로필이 지정한 파일을 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This OpenVPN profile names a file on this computer, which is no longer read when connecting. Import the profile again</source>
        <translation>이 OpenVPN 프로필은 이 컴퓨터의 파일을 지정하지만, 이제 연결할 때 이 파일을 읽지 않습니다. 프로필을 다시 가져오세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration needs a setting this program does not carry</source>
        <translation>구성에 이 프로그램이 지원하지 않는 설정이 필요합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A link must begin with its scheme in lower case, such as vless://, with nothing before it</source>
        <translation>링크는 vless://처럼 소문자 스킴으로 시작해야 하며 그 앞에 아무것도 없어야 합니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server&apos;s address is neither an IP address nor a host name: import the server again</source>
        <translation>서버 주소가 IP 주소도 호스트 이름도 아닙니다: 서버를 다시 가져오세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is an XRay settings file, not a connection config. Import it on the XRay Configurations page using &apos;Import settings&apos;.</source>
        <translation>XRay 설정 파일이며 연결 구성이 아닙니다. XRay 구성 페이지에서 &apos;설정 가져오기&apos;로 가져오세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VPN connection error</source>
        <translation>VPN 연결 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <source>Error when retrieving configuration from API</source>
        <translation>API에서 구성을 가져오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>This config has already been added to the application</source>
        <translation>이미 앱에 추가된 구성입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the response from the server, an empty config was received</source>
        <translation>서버 응답으로 빈 구성을 받았습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Server response timeout on api request</source>
        <translation>API 요청에 대한 서버 응답 시간 초과</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error occurred</source>
        <translation>SSL 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing CGW public key</source>
        <translation>CGW 공개 키 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to decrypt response payload</source>
        <translation>응답 데이터를 복호화하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing list of available services</source>
        <translation>사용 가능한 서비스 목록 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limit of allowed configurations per subscription has been exceeded</source>
        <translation>구독당 허용된 구성 수를 초과했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please update the application to use this feature</source>
        <translation>이 기능을 사용하려면 앱을 업데이트하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Corvane Premium subscription has expired.
 Please check your email for renewal instructions.
 If you haven&apos;t received an email, please contact our support.</source>
        <translation>Corvane Premium 구독이 만료되었습니다.
이메일에서 갱신 안내를 확인하세요.
이메일을 받지 못했다면 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to process purchase</source>
        <translation>구매를 처리할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No active subscription found</source>
        <translation>활성 구독이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchased subscriptions found. Please purchase a subscription first</source>
        <translation>구매한 구독이 없습니다. 먼저 구독을 구매하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This email address has already been used to activate a trial</source>
        <translation>이미 체험 활성화에 사용된 이메일 주소입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAPTCHA verification is required</source>
        <translation>CAPTCHA 인증이 필요합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA was incorrect. Please try again</source>
        <translation>CAPTCHA가 올바르지 않습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CAPTCHA refreshed. Please try again</source>
        <translation>CAPTCHA를 새로 고쳤습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many requests. Please try again later</source>
        <translation>요청이 너무 많습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No purchases to restore. If you have an active subscription, make sure you&apos;re signed in with the same account used for the purchase.</source>
        <translation>복원할 구매 내역이 없습니다. 활성 구독이 있다면 구매할 때 사용한 계정으로 로그인했는지 확인하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your payment is pending confirmation. Please complete the payment and then restore your subscription.</source>
        <translation>결제 확인을 기다리는 중입니다. 결제를 완료한 후 구독을 복원하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This build is not connected to a hosted service</source>
        <translation>이 빌드는 호스팅 서비스에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The file could not be opened</source>
        <translation>QFile 오류: 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An error occurred when reading from the file</source>
        <translation>QFile 오류: 파일을 읽는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile 오류: 파일에 접근할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: An unspecified error occurred</source>
        <translation>QFile 오류: 지정되지 않은 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: A fatal error occurred</source>
        <translation>QFile 오류: 치명적인 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QFile error: The operation was aborted</source>
        <translation>QFile 오류: 작업이 중단되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transaction was canceled by the user</source>
        <translation>사용자가 거래를 취소했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing error</source>
        <translation>결제 오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal Google Play error, please try again later</source>
        <translation>Google Play 내부 오류입니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Billing is unavailable, please try again later</source>
        <translation>결제를 사용할 수 없습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already own this subscription</source>
        <translation>이미 보유한 구독입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The requested subscription is not available for purchase</source>
        <translation>요청한 구독은 구매할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A network error occurred during the operation, please check the Internet connection</source>
        <translation>작업 중 네트워크 오류가 발생했습니다. 인터넷 연결을 확인하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Internal error</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <location filename="../core/protocolutils.cpp" line="-4"/>
        <source>SFTP service</source>
        <translation>SFTP 서비스</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="+103"/>
        <source>SS URI is too short</source>
        <translation>SS URI가 너무 짧습니다</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+63"/>
        <location line="+220"/>
        <location line="+56"/>
        <source>The ss plugin %1 is not supported</source>
        <translation>ss 플러그인 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="-331"/>
        <source>%1 over Shadowsocks</source>
        <translation>Shadowsocks 위의 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the transport %1 over Shadowsocks</source>
        <translation>Shadowsocks 위의 전송 %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+29"/>
        <source>Can&apos;t find the colon separator between method and password</source>
        <translation>암호화 방식과 비밀번호 사이의 콜론 구분자를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t find the at separator between password and hostname</source>
        <translation>비밀번호와 호스트 이름 사이의 @ 구분자를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find the colon separator between hostname and port</source>
        <translation>호스트 이름과 포트 사이의 콜론 구분자를 찾을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../app/ui/installuicontroller.cpp" line="-746"/>
        <location filename="../exchange/ss.cpp" line="+12"/>
        <location line="+268"/>
        <location filename="../exchange/trojan.cpp" line="+247"/>
        <location filename="../exchange/vmess.cpp" line="+191"/>
        <location line="+295"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-264"/>
        <location filename="../exchange/trojan.cpp" line="+11"/>
        <location filename="../exchange/vmess.cpp" line="-5"/>
        <source>The link names no server address</source>
        <translation>링크에 서버 주소가 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no method or no password</source>
        <translation>링크에 암호화 방식 또는 비밀번호가 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <location line="+82"/>
        <source>the cipher %1</source>
        <translation>암호 %1</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Invalid ssd link: should begin with ssd://</source>
        <translation>잘못된 ssd 링크: ssd://로 시작해야 합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid ssd link: base64 parse failed</source>
        <translation>잘못된 ssd 링크: base64 분석 실패</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid ssd link: json parse failed</source>
        <translation>잘못된 ssd 링크: JSON 분석 실패</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid ssd link: json: field %1 must exist</source>
        <translation>잘못된 ssd 링크: JSON: %1 필드가 있어야 합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: json: field %1 must be of type &apos;string&apos;</source>
        <translation>잘못된 ssd 링크: JSON: %1 필드는 &apos;string&apos; 형식이어야 합니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid ssd link: json: field %1 must be valid port number</source>
        <translation>잘못된 ssd 링크: JSON: %1 필드는 올바른 포트 번호여야 합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid ssd link: rc4-md5 encryption is not supported by v2ray-core</source>
        <translation>잘못된 ssd 링크: v2ray-core는 rc4-md5 암호화를 지원하지 않습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid ssd link: json: no method or no password</source>
        <translation>잘못된 ssd 링크: JSON: 암호화 방식 또는 비밀번호가 없습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid ssd link: json: field %1 must be an array</source>
        <translation>잘못된 ssd 링크: JSON: %1 필드는 배열이어야 합니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skipping invalid ssd server: server must be an object</source>
        <translation>잘못된 ssd 서버 건너뜀: 서버는 객체여야 합니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: missing required field %1</source>
        <translation>잘못된 ssd 서버 건너뜀: 필수 필드 %1이(가) 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skipping invalid ssd server: field %1 should be of type &apos;string&apos;</source>
        <translation>잘못된 ssd 서버 건너뜀: %1 필드는 &apos;string&apos; 형식이어야 합니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The subscription&apos;s server %1 was skipped: %2</source>
        <translation>구독의 서버 %1을(를) 건너뛰었습니다: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>its password is not text.</source>
        <translation>비밀번호가 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>no address or no port.</source>
        <translation>주소 또는 포트가 없습니다.</translation>
    </message>
    <message>
        <location filename="../exchange/vmess.cpp" line="-344"/>
        <source>VMess string should start with &apos;vmess://&apos;</source>
        <translation>VMess 문자열은 &apos;vmess://&apos;로 시작해야 합니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>VMess string should be a valid base64 string</source>
        <translation>VMess 문자열은 올바른 base64 문자열이어야 합니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>JSON should not be empty</source>
        <translation>JSON은 비어 있으면 안 됩니다</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>add does not exist.</source>
        <translation>add가 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+302"/>
        <source>id does not exist.</source>
        <translation>id가 없습니다.</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>The security %1 is not supported</source>
        <translation>보안 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>vmess:// url is invalid</source>
        <translation>vmess:// URL이 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid streamSettings protocol: </source>
        <translation>잘못된 streamSettings 프로토콜: </translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="-198"/>
        <location filename="../exchange/vless.cpp" line="+57"/>
        <source>Encrypted Client Hello (ech)</source>
        <translation>암호화된 Client Hello(ech)</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>The link names no password</source>
        <translation>링크에 비밀번호가 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../exchange/vmess.cpp" line="-272"/>
        <source>The transport %1 is not supported</source>
        <translation>전송 방식 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the security %1</source>
        <translation>보안 %1</translation>
    </message>
    <message>
        <location filename="../exchange/ss.cpp" line="-348"/>
        <location filename="../exchange/trojan.cpp" line="+7"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>원시 TCP의 위장 헤더(headerType=%1)</translation>
    </message>
    <message>
        <location filename="../exchange/trojan.cpp" line="+8"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>링크에 REALITY 공개 키(pbk)가 없습니다</translation>
    </message>
    <message>
        <location filename="../server/knownhosts.cpp" line="+191"/>
        <source>Saved key: %1</source>
        <translation>저장된 키: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key the server shows now: %1</source>
        <translation>서버가 현재 제시하는 키: %1</translation>
    </message>
    <message>
        <location filename="../core/utils.cpp" line="+86"/>
        <source>the data is empty</source>
        <translation>데이터가 비어 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data is nested too deeply or is too large</source>
        <translation>데이터가 너무 깊이 중첩되었거나 너무 큽니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data ends before it is complete</source>
        <translation>데이터가 완성되기 전에 끝납니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected text near position %1</source>
        <translation>%1번째 위치 근처에 예상하지 못한 텍스트가 있습니다</translation>
    </message>
    <message>
        <location filename="../server/renewalnotices.cpp" line="+24"/>
        <source>Reinstall before %1.</source>
        <translation>%1 전에 다시 설치하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clients will be refused from %1.</source>
        <translation>%1부터 클라이언트가 거부됩니다.</translation>
    </message>
    <message>
        <location filename="../server/servicecheck.cpp" line="+141"/>
        <source>%1 did not start in its container.</source>
        <translation>%1이(가) 컨테이너에서 시작되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its last log lines:</source>
        <translation>마지막 로그 줄:</translation>
    </message>
</context>
<context>
    <name>QrCodeCard</name>
    <message>
        <location filename="../app/ui/qml/Components/QrCodeCard.qml" line="+23"/>
        <source>QR code</source>
        <translation>QR 코드</translation>
    </message>
</context>
<context>
    <name>RadioItemType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/RadioItemType.qml" line="+28"/>
        <source>Available in Premium</source>
        <translation>프리미엄 전용</translation>
    </message>
</context>
<context>
    <name>RenameServerDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/RenameServerDrawer.qml" line="+29"/>
        <source>Server name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>SearchFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SearchFieldType.qml" line="+12"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>SecureAppSettingsRepository</name>
    <message>
        <location filename="../settings/secureappsettingsrepository.cpp" line="+261"/>
        <location line="+16"/>
        <source>The stored list of allowed DNS servers could not be read.</source>
        <translation>저장된 허용 DNS 서버 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>A stored DNS server could not be read.</source>
        <translation>저장된 DNS 서버를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A stored routing mode could not be read; all traffic goes through the VPN until a mode is chosen.</source>
        <translation>저장된 라우팅 모드를 읽을 수 없습니다. 모드를 선택할 때까지 모든 트래픽이 VPN을 통과합니다.</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>The stored list of read news could not be read.</source>
        <translation>저장된 읽은 뉴스 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The saved XRay configurations could not be read.</source>
        <translation>저장된 XRay 구성을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>A stored site list could not be read.</source>
        <translation>저장된 사이트 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+15"/>
        <source>A stored application list could not be read.</source>
        <translation>저장된 앱 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The stored favorite locations could not be read.</source>
        <translation>저장된 즐겨찾기 위치를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SecureQSettings</name>
    <message>
        <location filename="../core/secureqsettings.cpp" line="+133"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>%1 폴더에 쓸 수 없음(%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file cannot be written (%1)</source>
        <translation>파일에 쓸 수 없음(%1)</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+11"/>
        <source>the disk is full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The settings file could not be read whole.</source>
        <translation>설정 파일을 모두 읽지 못했습니다.</translation>
    </message>
    <message>
        <location line="+625"/>
        <source>%1 A copy of it as it was is kept at %2; the program goes on with what it could read.</source>
        <translation>%1 원래 상태의 사본을 %2에 보관했습니다. 프로그램은 읽은 내용으로 계속 실행됩니다.</translation>
    </message>
    <message>
        <location line="-522"/>
        <location line="+103"/>
        <location line="+108"/>
        <source>Some settings could not be read.</source>
        <translation>일부 설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>the file could not be written (%1)</source>
        <translation>파일을 쓸 수 없습니다(%1)</translation>
    </message>
    <message>
        <location line="+695"/>
        <source>%1 A copy of it could not be kept; the program goes on with what it could read, and changes nothing of what it could not.</source>
        <translation>%1 사본을 보관할 수 없습니다. 프로그램은 읽을 수 있었던 내용으로 계속 진행하며, 읽을 수 없었던 내용은 변경하지 않습니다.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Changes to the settings cannot be saved to %1: %2. They will be lost when the program ends.</source>
        <translation>설정 변경 사항을 %1에 저장할 수 없습니다: %2. 프로그램을 종료하면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>it is a symbolic link, and the program does not write through one</source>
        <translation>심볼릭 링크이며, 프로그램은 심볼릭 링크를 통해 쓰지 않음</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the file cannot be read (%1)</source>
        <translation>파일을 읽을 수 없습니다(%1)</translation>
    </message>
</context>
<context>
    <name>SecureServersRepository</name>
    <message>
        <location filename="../settings/secureserversrepository.cpp" line="+427"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location line="+458"/>
        <location line="+115"/>
        <source>The stored server list could not be read whole.</source>
        <translation>저장된 서버 목록을 모두 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>SelectLanguageDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SelectLanguageDrawer.qml" line="+32"/>
        <source>Choose language</source>
        <translation>언어 선택</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <location filename="../core/serveraddress.cpp" line="+102"/>
        <source>the server address is empty</source>
        <translation>서버 주소가 비어 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an IPv6 address may name only a plain interface name or number after &quot;%&quot;</source>
        <translation>IPv6 주소에는 &quot;%&quot; 뒤에 단순한 인터페이스 이름이나 번호만 올 수 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is neither an IP address written in full nor a host name of letters, digits, hyphens and dots</source>
        <translation>전체로 쓴 IP 주소도, 문자·숫자·하이픈·점으로 된 호스트 이름도 아닙니다</translation>
    </message>
</context>
<context>
    <name>ServerListItem</name>
    <message>
        <location filename="../app/ui/qml/Components/ServerListItem.qml" line="+22"/>
        <source>Subscription expired. Please renew</source>
        <translation>구독이 만료되었습니다. 갱신하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription expiring soon</source>
        <translation>구독이 곧 만료됩니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Server settings</source>
        <translation>서버 설정</translation>
    </message>
</context>
<context>
    <name>ServersListView</name>
    <message>
        <location filename="../app/ui/qml/Components/ServersListView.qml" line="+44"/>
        <source>Unable change server while trying to make an active connection</source>
        <translation>연결을 시도하는 동안에는 서버를 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable change server while there is an active connection</source>
        <translation>연결 중에는 서버를 변경할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ServersUiController</name>
    <message>
        <location filename="../app/ui/serversuicontroller.cpp" line="+505"/>
        <source>Legacy API v1 configs are no longer supported. Remove this server to continue.</source>
        <translation>이전 API v1 구성은 더 이상 지원되지 않습니다. 계속하려면 이 서버를 제거하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the remove action to delete this legacy config.</source>
        <translation>제거 기능으로 이 이전 구성을 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>ServiceAccessRows</name>
    <message>
        <location filename="../app/ui/qml/Components/ServiceAccessRows.qml" line="+24"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show password</source>
        <translation>비밀번호 보기</translation>
    </message>
</context>
<context>
    <name>SettingsUiController</name>
    <message>
        <location filename="../app/ui/settingsuicontroller.cpp" line="+94"/>
        <source>Enter an IPv4 or IPv6 address, such as 1.1.1.1 or 2606:4700:4700::1111</source>
        <translation>IPv4 또는 IPv6 주소를 입력하세요(예: 1.1.1.1 또는 2606:4700:4700::1111)</translation>
    </message>
    <message>
        <location line="+329"/>
        <source>All settings have been reset to default values</source>
        <translation>모든 설정이 기본값으로 초기화되었습니다</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The file %1 could not be saved: %2</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>SnackbarType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/SnackbarType.qml" line="+175"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SortCountriesDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SortCountriesDrawer.qml" line="+23"/>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sorting</source>
        <translation>정렬</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>By region</source>
        <translation>지역별</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alphabetically</source>
        <translation>가나다순</translation>
    </message>
</context>
<context>
    <name>SubscriptionExpiredDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/SubscriptionExpiredDrawer.qml" line="+31"/>
        <source>%1 subscription has expired</source>
        <translation>%1 구독이 만료되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Renew to continue using VPN</source>
        <translation>VPN을 계속 사용하려면 갱신하세요</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Renew</source>
        <translation>갱신</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
</context>
<context>
    <name>SubscriptionUiController</name>
    <message>
        <location filename="../app/ui/subscriptionuicontroller.cpp" line="+143"/>
        <source>This email address has already been used to activate a trial. Like the service? Upgrade to Premium</source>
        <translation>이미 체험 활성화에 사용된 이메일 주소입니다. 서비스가 마음에 드셨나요? 프리미엄으로 업그레이드하세요</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>API config removed</source>
        <translation>API 구성이 제거되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &apos;%1&apos; was removed</source>
        <translation>서버 &apos;%1&apos;이(가) 제거되었습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 installed successfully.</source>
        <translation>%1이(가) 설치되었습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>API config reloaded</source>
        <translation>API 구성을 다시 불러왔습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Successfully changed the country of connection to %1</source>
        <translation>연결 국가를 %1(으)로 변경했습니다</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Enter the digits from the image to continue</source>
        <translation>계속하려면 이미지의 숫자를 입력하세요</translation>
    </message>
</context>
<context>
    <name>SystemTrayNotificationHandler</name>
    <message>
        <location filename="../app/systemtraynotificationhandler.cpp" line="+101"/>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit Website</source>
        <translation>웹사이트 방문</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>TermsAndPrivacyText</name>
    <message>
        <location filename="../app/ui/qml/Components/TermsAndPrivacyText.qml" line="+19"/>
        <source>By continuing, you agree to the &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;Terms of Use&lt;/a&gt; and &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;Privacy Policy&lt;/a&gt;</source>
        <translation>계속하면 &lt;a href=&quot;%1&quot; style=&quot;color: %3;&quot;&gt;이용약관&lt;/a&gt; 및 &lt;a href=&quot;%2&quot; style=&quot;color: %3;&quot;&gt;개인정보 처리방침&lt;/a&gt;에 동의하게 됩니다</translation>
    </message>
</context>
<context>
    <name>TextAreaType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextAreaType.qml" line="+84"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>TextFieldType</name>
    <message>
        <location filename="../app/ui/qml/Controls2/TextFieldType.qml" line="+35"/>
        <source>Enter a valid value</source>
        <translation>올바른 값을 입력하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>The field can&apos;t be empty</source>
        <translation>이 필드는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>UpdateSupportDrawer</name>
    <message>
        <location filename="../app/ui/qml/Components/UpdateSupportDrawer.qml" line="+30"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the update won&apos;t install, message us</source>
        <translation>업데이트가 설치되지 않으면 메시지를 보내 주세요</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;ll reply in chat</source>
        <translation>채팅으로 답변해 드립니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support email</source>
        <translation>지원 이메일</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download the update manually</source>
        <translation>업데이트 직접 다운로드</translation>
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
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnected</source>
        <translation>연결 해제됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disconnecting...</source>
        <translation>연결 해제 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reconnecting...</source>
        <translation>다시 연결 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>XrayConfigModel</name>
    <message>
        <location filename="../models/xrayconfigmodel.cpp" line="+329"/>
        <source>All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다. 연결을 다시 공유해야 합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server configuration will be updated. All users with whom you shared a connection with will no longer be able to connect to it. You will need to share the connection again.</source>
        <translation>서버 구성이 업데이트됩니다. 연결을 공유한 모든 사용자가 더 이상 연결할 수 없게 됩니다. 연결을 다시 공유해야 합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server configuration will be updated. If XRay on the server is outdated, the container will be recreated with the current version; connections that were already shared keep working.</source>
        <translation>서버 구성이 업데이트됩니다. 서버의 XRay가 오래된 경우 현재 버전으로 컨테이너를 다시 만들며, 이미 공유한 연결은 계속 작동합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server will not be changed now. The new settings apply the next time you connect.</source>
        <translation>지금은 서버가 변경되지 않습니다. 새 설정은 다음 연결 시 적용됩니다.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SNI: enter a valid IP address or domain name</source>
        <translation>SNI: 올바른 IP 주소 또는 도메인 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Host: enter a valid IP address or domain name</source>
        <translation>호스트: 올바른 IP 주소 또는 도메인 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>XMux: set either maxConcurrency or maxConnections, not both</source>
        <translation>XMux: maxConcurrency와 maxConnections 중 하나만 설정하세요</translation>
    </message>
</context>
<context>
    <name>XrayConfigSnapshotsModel</name>
    <message>
        <location filename="../models/xrayconfigsnapshotsmodel.cpp" line="+146"/>
        <source>Invalid JSON format</source>
        <translation>잘못된 JSON 형식</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
</context>
<context>
    <name>XraySaveButton</name>
    <message>
        <location filename="../app/ui/qml/Components/XraySaveButton.qml" line="+34"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings?</source>
        <translation>설정을 저장할까요?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable change settings while there is an active connection</source>
        <translation>연결 중에는 설정을 변경할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::linkParameters</name>
    <message>
        <location filename="../exchange/linkparameters.cpp" line="+30"/>
        <source>The link uses %1, which this program does not carry.</source>
        <translation>링크가 이 프로그램이 지원하지 않는 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s setting &quot;%1&quot; was left out.</source>
        <translation>링크의 &quot;%1&quot; 설정이 제외되었습니다.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The link&apos;s IPv6 address has no closing bracket.</source>
        <translation>링크의 IPv6 주소에 닫는 대괄호가 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link&apos;s address is followed by something other than a port.</source>
        <translation>링크 주소 뒤에 포트가 아닌 것이 있습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The link&apos;s port is not a number.</source>
        <translation>링크의 포트가 숫자가 아닙니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
</context>
<context>
    <name>corvane::serialization::vless</name>
    <message>
        <location filename="../exchange/vless.cpp" line="+430"/>
        <source>VLESS link should start with vless://</source>
        <translation>VLESS 링크는 vless://로 시작해야 합니다</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>The link&apos;s XHTTP settings (extra) are not a JSON object.</source>
        <translation>링크의 XHTTP 설정(extra)이 JSON 객체가 아닙니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XHTTP setting &quot;%1&quot;</source>
        <translation>XHTTP 설정 &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The link&apos;s XHTTP setting &quot;%1&quot; has a value of the wrong kind.</source>
        <translation>링크의 XHTTP 설정 &quot;%1&quot;의 값 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <location line="+153"/>
        <location line="+116"/>
        <source>empty host</source>
        <translation>호스트가 비어 있음</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+121"/>
        <source>The port must lie between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The link is not a well-formed address.</source>
        <translation>링크가 올바른 형식의 주소가 아닙니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>missing port</source>
        <translation>포트 없음</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>a camouflage header on raw TCP (headerType=%1)</source>
        <translation>원시 TCP의 위장 헤더(headerType=%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The transport %1 is not supported</source>
        <translation>전송 방식 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The security %1 is not supported</source>
        <translation>보안 %1은(는) 지원되지 않습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The link names no REALITY public key (pbk)</source>
        <translation>링크에 REALITY 공개 키(pbk)가 없습니다</translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+20"/>
        <location line="+124"/>
        <source>missing uuid</source>
        <translation>UUID 없음</translation>
    </message>
</context>
<context>
    <name>fieldChecks</name>
    <message>
        <location filename="../models/fieldchecks.cpp" line="+72"/>
        <source>Enter the address without a port: the port has a field of its own</source>
        <translation>포트 없이 주소를 입력하세요: 포트는 별도의 입력란이 있습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An IPv4 address is four numbers from 0 to 255 without leading zeros</source>
        <translation>IPv4 주소는 0에서 255 사이의 숫자 4개로, 앞에 0을 붙이지 않습니다</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Other devices cannot reach a loopback, unspecified, link-local or multicast address</source>
        <translation>루프백, 미지정, 링크 로컬, 멀티캐스트 주소에는 다른 기기가 접근할 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter an IPv6 address without an interface name</source>
        <translation>인터페이스 이름 없이 IPv6 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This is not a valid IPv6 address</source>
        <translation>올바른 IPv6 주소가 아닙니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port must be between 1 and 65535</source>
        <translation>포트는 1에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port must be between 1 and 65535, written without leading zeros</source>
        <translation>포트는 1에서 65535 사이여야 하며, 앞에 0을 붙이지 않고 입력해야 합니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MTU must be between 576 and 65535</source>
        <translation>MTU는 576에서 65535 사이여야 합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MTU must be between 576 and 65535, written without leading zeros</source>
        <translation>MTU는 576에서 65535 사이여야 하며, 앞에 0을 붙이지 않고 입력해야 합니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a host name</source>
        <translation>호스트 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>A host name cannot contain spaces</source>
        <translation>호스트 이름에는 공백을 넣을 수 없습니다</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+11"/>
        <source>A host name is at most 253 characters long</source>
        <translation>호스트 이름은 최대 253자입니다</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>This name cannot be converted to an ASCII host name</source>
        <translation>이 이름은 ASCII 호스트 이름으로 변환할 수 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Each part of a host name is 1 to 63 letters, digits or hyphens, and does not start or end with a hyphen</source>
        <translation>호스트 이름의 각 부분은 1~63자의 문자, 숫자, 하이픈으로 이루어지며 하이픈으로 시작하거나 끝날 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter a full host name such as vpn.example.com</source>
        <translation>vpn.example.com과 같은 전체 호스트 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A certificate needs a host name, not an IP address</source>
        <translation>인증서에는 IP 주소가 아닌 호스트 이름이 필요합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter a host name or an IP address</source>
        <translation>호스트 이름 또는 IP 주소를 입력하세요</translation>
    </message>
</context>
<context>
    <name>main2</name>
    <message>
        <location filename="../app/ui/qml/main2.qml" line="+83"/>
        <source>This subscription format is no longer supported</source>
        <translation>더 이상 지원되지 않는 구독 형식입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This legacy Corvane subscription type can no longer be used to connect in this application version.
Remove the server from the app to continue.</source>
        <translation>이 이전 Corvane 구독 유형은 이 버전의 앱에서 연결에 사용할 수 없습니다.
계속하려면 앱에서 서버를 제거하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot remove server during active connection</source>
        <translation>연결 중에는 서버를 제거할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles</name>
    <message>
        <location filename="../exchange/openvpnprofilefiles.cpp" line="+304"/>
        <source>The file %1 that the profile names cannot be read</source>
        <translation>프로필이 지정한 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The files that the profile names cannot be read: %1</source>
        <translation>프로필이 지정한 파일을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>openVpnProfileFiles::Inliner</name>
    <message>
        <location line="-223"/>
        <source>The profile names the file %1 by a relative path: open the profile from its folder</source>
        <translation>프로필이 파일 %1을(를) 상대 경로로 지정합니다: 프로필이 있는 폴더에서 여세요</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The file %1 that the profile names lies outside the profile&apos;s folder</source>
        <translation>프로필이 지정한 파일 %1이(가) 프로필 폴더 밖에 있습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through the symbolic link %2, which another account could have made or changed</source>
        <translation>프로필이 지정한 파일 %1은(는) 다른 계정이 만들었거나 변경했을 수 있는 심볼릭 링크 %2를 통해 접근됩니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 that the profile names is reached through a symbolic link</source>
        <translation>프로필이 지정한 파일 %1은(는) 심볼릭 링크를 거쳐 접근됩니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 that the profile names belongs to another account</source>
        <translation>프로필이 지정한 파일 %1은(는) 다른 계정의 소유입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file %1 that the profile names is not a regular file</source>
        <translation>프로필이 지정한 파일 %1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file %1 that the profile names is no key or credentials file</source>
        <translation>프로필이 지정한 파일 %1은(는) 키 파일이나 인증 정보 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The profile gives the proxy credentials file %1 inside a &lt;connection&gt; block, where OpenVPN cannot take them inline</source>
        <translation>프로필이 &lt;connection&gt; 블록 안에서 프록시 인증 정보 파일 %1을(를) 지정하지만, 이 위치에서는 OpenVPN이 인증 정보를 인라인으로 받을 수 없습니다</translation>
    </message>
</context>
</TS>
