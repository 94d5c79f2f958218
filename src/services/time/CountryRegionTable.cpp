#include "services/time/UserLocationIP.h"

namespace Korvo {

// Lowercase ISO 3166 alpha-2 codes by region, in lookup order: a code listed in two regions
// (the "gdpr" countries again in "europe", am and ge, na, gd) belongs to the first.
const char* const UserLocationIP::COUNTRY_REGION_DB = R"json(
{
  "gdpr": {
    "ch": "switzerland", "ee": "estonia", "cz": "czech republic", "at": "austria", "ie": "ireland",
    "gr": "greece", "nl": "netherlands", "pt": "portugal", "lv": "latvia", "lt": "lithuania",
    "lu": "luxembourg", "es": "spain", "it": "italy", "ro": "romania", "pl": "poland",
    "be": "belgium", "fr": "france", "bg": "bulgaria", "dk": "denmark", "hr": "croatia",
    "de": "germany", "hu": "hungary", "fi": "finland", "cy": "cyprus", "sk": "slovakia",
    "mt": "malta", "si": "slovenia", "se": "sweden", "gb": "united kingdom"
  },
  "europe": {
    "va": "vatican city", "ch": "switzerland", "ad": "andorra", "ee": "estonia", "is": "iceland",
    "am": "armenia", "al": "albania", "cz": "czech republic", "ge": "georgia", "at": "austria",
    "ie": "ireland", "gi": "gibraltar", "gr": "greece", "nl": "netherlands", "pt": "portugal",
    "no": "norway", "lv": "latvia", "lt": "lithuania", "lu": "luxembourg", "es": "spain",
    "it": "italy", "ro": "romania", "pl": "poland", "be": "belgium", "fr": "france",
    "bg": "bulgaria", "dk": "denmark", "hr": "croatia", "de": "germany", "hu": "hungary",
    "ba": "bosnia and herzegovina", "fi": "finland", "by": "belarus", "fo": "faroe islands",
    "mc": "monaco", "cy": "cyprus", "mk": "north macedonia", "sk": "slovakia", "mt": "malta",
    "si": "slovenia", "sm": "san marino", "se": "sweden", "gb": "united kingdom"
  },
  "oceania": {
    "ck": "cook islands", "pw": "palau", "tv": "tuvalu", "na": "namibia", "ki": "kiribati",
    "mh": "marshall islands", "nu": "niue", "to": "tonga", "nz": "new zealand", "au": "australia",
    "vu": "vanuatu", "sb": "solomon islands", "ws": "samoa", "fj": "fiji", "fm": "micronesia"
  },
  "africa": {
    "gw": "guinea-bissau", "zm": "zambia", "ci": "ivory coast", "eh": "western sahara",
    "gq": "equatorial guinea", "eg": "egypt", "cg": "congo", "cf": "central african republic",
    "ao": "angola", "ga": "gabon", "et": "ethiopia", "gn": "guinea", "gm": "gambia",
    "zw": "zimbabwe", "cv": "cape verde", "gh": "ghana", "rw": "rwanda", "tz": "tanzania",
    "cm": "cameroon", "na": "namibia", "ne": "niger", "ng": "nigeria", "tn": "tunisia",
    "lr": "liberia", "ls": "lesotho", "tg": "togo", "td": "chad", "er": "eritrea", "ly": "libya",
    "bf": "burkina faso", "dj": "djibouti", "sl": "sierra leone", "bi": "burundi", "bj": "benin",
    "za": "south africa", "bw": "botswana", "dz": "algeria", "sz": "eswatini", "mg": "madagascar",
    "ma": "morocco", "ke": "kenya", "ml": "mali", "km": "comoros", "st": "sao tome and principe",
    "mu": "mauritius", "mw": "malawi", "so": "somalia", "sn": "senegal", "mr": "mauritania",
    "sc": "seychelles", "ug": "uganda", "sd": "sudan", "mz": "mozambique"
  },
  "asia": {
    "mn": "mongolia", "cn": "china", "af": "afghanistan", "am": "armenia", "vn": "vietnam",
    "ge": "georgia", "in": "india", "az": "azerbaijan", "id": "indonesia", "ru": "russia",
    "la": "laos", "tw": "taiwan", "tr": "turkey", "lk": "sri lanka", "tm": "turkmenistan",
    "tj": "tajikistan", "pg": "papua new guinea", "th": "thailand", "np": "nepal", "pk": "pakistan",
    "ph": "philippines", "bd": "bangladesh", "ua": "ukraine", "bn": "brunei", "jp": "japan",
    "bt": "bhutan", "hk": "hong kong", "kg": "kyrgyzstan", "uz": "uzbekistan", "mm": "myanmar",
    "sg": "singapore", "mo": "macau", "kh": "cambodia", "kr": "south korea", "mv": "maldives",
    "kz": "kazakhstan", "my": "malaysia"
  },
  "north america": {
    "gt": "guatemala", "ag": "antigua and barbuda", "vg": "british virgin islands",
    "ai": "anguilla", "vi": "us virgin islands", "ca": "canada", "gd": "grenada", "aw": "aruba",
    "cr": "costa rica", "cu": "cuba", "pr": "puerto rico", "ni": "nicaragua",
    "tt": "trinidad and tobago", "gp": "guadeloupe", "pa": "panama", "do": "dominican republic",
    "dm": "dominica", "bb": "barbados", "ht": "haiti", "jm": "jamaica", "hn": "honduras",
    "bs": "bahamas", "bz": "belize", "sx": "sint maarten", "sv": "el salvador",
    "us": "united states", "mq": "martinique", "ms": "montserrat", "ky": "cayman islands",
    "mx": "mexico"
  },
  "south america": {
    "gd": "grenada", "py": "paraguay", "co": "colombia", "ve": "venezuela", "cl": "chile",
    "sr": "suriname", "bo": "bolivia", "ec": "ecuador", "gf": "french guiana", "ar": "argentina",
    "gy": "guyana", "br": "brazil", "pe": "peru", "uy": "uruguay", "fk": "falkland islands"
  },
  "middle east": {
    "om": "oman", "lb": "lebanon", "iq": "iraq", "ye": "yemen", "ir": "iran", "bh": "bahrain",
    "sy": "syria", "qa": "qatar", "jo": "jordan", "kw": "kuwait", "il": "israel",
    "ae": "united arab emirates", "sa": "saudi arabia"
  }
}
)json";

}  // namespace Korvo
