#!/usr/bin/python3
"""Writes gateway/countries/regions.json, the country catalogue compiled into
the program.

The tree, the codes, ISO codes, cities and aliases are fixed below. The names
come from Debian's iso-codes package (ISO 3166-1 and its Russian message
catalogue), read once here when the file is written: the program never reads
iso-codes. Formal ISO forms ("Korea, Republic of") are replaced by the names
people use, in COMMON_EN and COMMON_RU. Read the output over before committing.

    /usr/bin/python3 scripts/make-country-catalog.py > gateway/countries/regions.json
"""
import gettext
import json
import sys

ISO_JSON = '/usr/share/iso-codes/json/iso_3166-1.json'
RU_MO = '/usr/share/locale/ru/LC_MESSAGES/iso_3166-1.mo'

# (region, subregion, third-level region or "", codes in order)
TREE = [
    ('europe', 'northern-europe', 'nordic-countries', 'DK NO SE FI IS FO GL SJ AX'),
    ('europe', 'northern-europe', 'baltic-states', 'EE LV LT'),
    ('europe', 'western-europe', '', 'DE NL BE LU FR MC CH LI AT'),
    ('europe', 'western-europe', 'uk-and-ireland', 'GB IE IM GG JE'),
    ('europe', 'eastern-europe', '', 'PL CZ SK HU RO BG UA BY MD RU'),
    ('europe', 'southern-europe', 'south-western-europe', 'PT ES AD GI IT SM VA MT'),
    ('europe', 'southern-europe', 'south-eastern-europe', 'GR CY SI HR BA RS ME MK AL'),
    ('asia', 'western-asia', 'caucasus-and-turkey', 'TR GE AM AZ'),
    ('asia', 'western-asia', 'arabian-peninsula', 'AE SA QA BH KW OM YE'),
    ('asia', 'western-asia', 'levant-and-mesopotamia', 'IL PS JO LB SY IQ'),
    ('asia', 'central-asia', '', 'KZ UZ KG TJ TM'),
    ('asia', 'southern-asia', '', 'IN PK BD LK NP BT MV AF IR'),
    ('asia', 'eastern-asia', '', 'CN HK MO TW JP KR KP MN'),
    ('asia', 'south-eastern-asia', '', 'SG MY TH VN ID PH KH LA MM BN TL'),
    ('americas', 'northern-america', '', 'us-east us-west ca-east ca-west MX BM PM'),
    ('americas', 'central-america', '', 'GT BZ SV HN NI CR PA'),
    ('americas', 'caribbean', 'greater-antilles', 'CU JM HT DO PR KY'),
    ('americas', 'caribbean', 'lesser-antilles', 'AI AG VG DM GD GP MQ MS BL KN LC MF VC SX VI'),
    ('americas', 'caribbean', 'bahamas-and-southern-caribbean', 'BS TC AW BQ CW TT BB'),
    ('americas', 'south-america', '', 'CO VE GY SR GF EC PE BR BO PY CL AR UY FK'),
    ('africa', 'northern-africa', '', 'DZ EG LY MA TN SD EH'),
    ('africa', 'western-africa', 'sahel', 'BF ML MR NE'),
    ('africa', 'western-africa', 'gulf-of-guinea', 'BJ CI GH GN LR NG SL TG'),
    ('africa', 'western-africa', 'atlantic-west-africa', 'CV GM GW SN SH'),
    ('africa', 'middle-africa', '', 'AO CM CF TD CG CD GQ GA ST'),
    ('africa', 'eastern-africa', 'east-africa-mainland', 'KE TZ UG RW BI ET ER DJ SO SS'),
    ('africa', 'eastern-africa', 'southeast-africa', 'MW MZ ZM ZW'),
    ('africa', 'eastern-africa', 'indian-ocean-islands', 'MG MU SC KM YT RE IO'),
    ('africa', 'southern-africa', '', 'ZA NA BW LS SZ'),
    ('oceania', 'australia-nz', '', 'au-sydney au-melbourne au-perth NZ CX CC NF'),
    ('oceania', 'melanesia', '', 'FJ PG SB VU NC'),
    ('oceania', 'micronesia', '', 'GU KI MH FM NR MP PW UM'),
    ('oceania', 'polynesia', '', 'WS AS TO TV CK PF NU PN TK WF'),
    ('special', '', '', 'AQ BV GS HM TF'),
]

REGIONS = ['europe', 'asia', 'americas', 'africa', 'oceania', 'special']

# Sub-national locations: (ISO code, English name, Russian name, city).
SUBNATIONAL = {
    'us-east': ('US', 'USA East', 'США Восток', ''),
    'us-west': ('US', 'USA West', 'США Запад', ''),
    'ca-east': ('CA', 'Canada East', 'Канада Восток', 'Montreal'),
    'ca-west': ('CA', 'Canada West', 'Канада Запад', ''),
    'au-sydney': ('AU', 'Australia Sydney', 'Австралия Сидней', 'Sydney'),
    'au-melbourne': ('AU', 'Australia Melbourne', 'Австралия Мельбурн', 'Melbourne'),
    'au-perth': ('AU', 'Australia Perth', 'Австралия Перт', 'Perth'),
}

CITIES = {'ZA': 'Johannesburg'}

USA = ['usa', 'us', 'сша', 'америка', 'america', 'united states', 'соединенные штаты']
ALIASES = {
    'GB': ['uk', 'britain', 'england', 'англия', 'британия'],
    'DE': ['deutschland', 'germaniya'],
    'NL': ['holland', 'голландия'],
    'CZ': ['czechia', 'чехословакия'],
    'RU': ['рф', 'russian federation'],
    'BA': ['bosnia and herzegovina', 'bosnia', 'босния'],
    'MK': ['macedonia', 'македония'],
    'TR': ['turkiye', 'türkiye'],
    'AE': ['uae', 'emirates', 'эмираты', 'united arab emirates',
           'объединённые арабские эмираты', 'оаэ'],
    'HK': ['гонконг (сар)'],
    'KR': ['korea', 'корея', 'республика корея'],
    'KP': ['кндр'],
    'us-east': USA,
    'us-west': USA,
    'ca-east': ['canada', 'канада', 'montreal', 'монреаль'],
    'ca-west': ['canada', 'канада'],
    'ZA': ['south africa', 'южная африка', 'южно-африканская республика'],
    'au-sydney': ['australia', 'австралия', 'sydney', 'сидней'],
    'au-melbourne': ['австралия'],
    'au-perth': ['австралия'],
}

# English names people use where ISO has a formal or inverted form; the first
# block is fixed by the program's search and display rules.
COMMON_EN = {
    'GB': 'United Kingdom', 'DE': 'Germany', 'NL': 'Netherlands', 'CZ': 'Czech Republic',
    'RU': 'Russia', 'BA': 'Bosnia & Herzegovina', 'MK': 'North Macedonia', 'TR': 'Turkey',
    'AE': 'UAE', 'HK': 'Hong Kong', 'KR': 'South Korea', 'KP': 'North Korea',
    'ZA': 'South Africa',

    'BO': 'Bolivia', 'BN': 'Brunei', 'CC': 'Cocos Islands', 'CD': 'DR Congo',
    'CG': 'Republic of the Congo', 'CV': 'Cape Verde', 'FK': 'Falkland Islands',
    'FM': 'Micronesia', 'IR': 'Iran', 'LA': 'Laos', 'MD': 'Moldova', 'MF': 'Saint Martin',
    'MO': 'Macau', 'PN': 'Pitcairn Islands', 'PS': 'Palestine', 'SX': 'Sint Maarten',
    'SY': 'Syria', 'TW': 'Taiwan', 'TZ': 'Tanzania', 'VA': 'Vatican City',
    'VE': 'Venezuela', 'VG': 'British Virgin Islands', 'VI': 'U.S. Virgin Islands',
    'VN': 'Vietnam', 'UM': 'U.S. Outlying Islands', 'TL': 'East Timor',
    'CI': "Côte d'Ivoire", 'SZ': 'Eswatini', 'SH': 'Saint Helena',
    'HM': 'Heard & McDonald Islands', 'GS': 'South Georgia & South Sandwich Islands',
    'BQ': 'Caribbean Netherlands', 'SJ': 'Svalbard & Jan Mayen',
    'KN': 'Saint Kitts & Nevis', 'VC': 'Saint Vincent & Grenadines',
    'ST': 'São Tomé & Príncipe', 'PM': 'Saint Pierre & Miquelon',
    'TC': 'Turks & Caicos Islands', 'AG': 'Antigua & Barbuda', 'TT': 'Trinidad & Tobago',
    'WF': 'Wallis & Futuna', 'KY': 'Cayman Islands', 'PR': 'Puerto Rico',
    'RE': 'Réunion', 'BL': 'Saint Barthélemy', 'CW': 'Curaçao', 'AX': 'Åland Islands',
}

COMMON_RU = {
    'GB': 'Великобритания', 'DE': 'Германия', 'NL': 'Нидерланды', 'CZ': 'Чехия',
    'RU': 'Россия', 'BA': 'Босния и Герцеговина', 'MK': 'Северная Македония',
    'TR': 'Турция', 'AE': 'ОАЭ', 'HK': 'Гонконг', 'KR': 'Южная Корея',
    'KP': 'Северная Корея', 'ZA': 'Южная Африка',

    'BO': 'Боливия', 'BN': 'Бруней', 'CC': 'Кокосовые острова', 'CD': 'ДР Конго',
    'CG': 'Республика Конго', 'CF': 'Центральноафриканская Республика',
    'FK': 'Фолклендские острова', 'FM': 'Микронезия', 'IR': 'Иран', 'LA': 'Лаос',
    'MD': 'Молдова', 'MF': 'Сен-Мартен', 'MO': 'Макао', 'MP': 'Северные Марианские острова',
    'PN': 'Острова Питкэрн', 'PS': 'Палестина', 'SX': 'Синт-Мартен', 'SY': 'Сирия',
    'TW': 'Тайвань', 'TZ': 'Танзания', 'VA': 'Ватикан', 'VE': 'Венесуэла',
    'VG': 'Британские Виргинские острова', 'VI': 'Виргинские острова США',
    'VN': 'Вьетнам', 'UM': 'Внешние малые острова США', 'TL': 'Восточный Тимор',
    'SH': 'Остров Святой Елены', 'HM': 'Острова Херд и Макдональд',
    'GS': 'Южная Георгия и Южные Сандвичевы острова', 'BQ': 'Карибские Нидерланды',
    'DO': 'Доминиканская Республика', 'AQ': 'Антарктида', 'AS': 'Американское Самоа',
    'WF': 'Уоллис и Футуна', 'TF': 'Французские Южные территории',
}


def main():
    iso = {e['alpha_2']: e for e in json.load(open(ISO_JSON, encoding='utf-8'))['3166-1']}
    ru = gettext.GNUTranslations(open(RU_MO, 'rb'))

    def english(code):
        if code in COMMON_EN:
            return COMMON_EN[code]
        e = iso[code]
        return e.get('common_name', e['name'])

    def russian(code):
        if code in COMMON_RU:
            return COMMON_RU[code]
        e = iso[code]
        name = ru.gettext(e.get('common_name', e['name']))
        if name == e.get('common_name'):
            name = ru.gettext(e['name'])
        if name == e['name']:
            sys.exit(f'no Russian name for {code}')
        return name

    subregions = {r: [] for r in REGIONS}
    third = {}
    for region, sub, subsub, _ in TREE:
        if sub and sub not in subregions[region]:
            subregions[region].append(sub)
        if subsub:
            third.setdefault((region, sub), []).append(subsub)

    regions = []
    for i, region in enumerate(REGIONS, 1):
        node = {'id': region, 'order': i}
        if region == 'special':
            node['split'] = 'never'
        subs = []
        for j, sub in enumerate(subregions[region], 1):
            s = {'id': sub, 'order': j}
            kids = third.get((region, sub), [])
            if kids:
                s['subregions'] = [{'id': k, 'order': n} for n, k in enumerate(kids, 1)]
            subs.append(s)
        node['subregions'] = subs
        regions.append(node)

    countries = []
    for region, sub, subsub, codes in TREE:
        for code in codes.split():
            row = {'code': code}
            if code in SUBNATIONAL:
                iso_code, en, rus, city = SUBNATIONAL[code]
                row['iso'] = iso_code
            else:
                en, rus, city = english(code), russian(code), CITIES.get(code, '')
            row['region'] = region
            if sub:
                row['subregion'] = sub
            if subsub:
                row['subsubregion'] = subsub
            row['nameEn'] = en
            row['nameRu'] = rus
            if city:
                row['city'] = city
            if code in ALIASES:
                row['aliases'] = ALIASES[code]
            countries.append(row)

    doc = {
        'version': 4,
        'splitThreshold': 15,
        'regions': regions,
        'countries': countries,
        'useCases': [{'id': 'allowlist', 'order': 1, 'locationIds': ['GL']}],
    }
    # One location per line keeps diffs of the file readable.
    out = ['{', '  "version": 4,', '  "splitThreshold": 15,', '  "regions": [']
    out.append(',\n'.join('    ' + json.dumps(r, ensure_ascii=False) for r in regions))
    out.append('  ],')
    out.append('  "countries": [')
    out.append(',\n'.join('    ' + json.dumps(c, ensure_ascii=False) for c in countries))
    out.append('  ],')
    out.append('  "useCases": [')
    out.append(',\n'.join('    ' + json.dumps(u, ensure_ascii=False) for u in doc['useCases']))
    out.append('  ]')
    out.append('}')
    text = '\n'.join(out) + '\n'
    assert json.loads(text) == doc
    sys.stdout.write(text)


main()
