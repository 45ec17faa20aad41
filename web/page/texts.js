// The page's way to the catalogue of texts, the window's too (lesson/texts.h): every sentence and
// caption the page shows is t('id', ...values), in the language chosen on the page. Elements of
// the page's template name their text with data-text="id" (their content) or
// data-text-<attribute>="id" (title, aria-label, placeholder), filled at every change of language.
/* exported Texts, t */
const Texts = (() => {
  const STORAGE_KEY = 'homophon.language';
  let phrases = {};
  let language = 'de';
  const listeners = [];

  function stored() {
    try {
      return localStorage.getItem(STORAGE_KEY);
    } catch {
      return null;  // storage may be off (a file: page in some browsers)
    }
  }

  function fillTemplate(root = document) {
    for (const element of root.querySelectorAll('[data-text]')) {
      element.textContent = t(element.dataset.text);
    }
    for (const attribute of ['title', 'aria-label', 'placeholder']) {
      const key = `data-text-${attribute}`;
      for (const element of root.querySelectorAll(`[${key}]`)) {
        element.setAttribute(attribute, t(element.getAttribute(key)));
      }
    }
    document.documentElement.lang = language;
  }

  return {
    // Reads the catalogue in the stored language (German unless the user chose English).
    init(core) {
      this.core = core;
      this.use(stored() === 'en' ? 'en' : 'de', false);
    },
    use(tag, keep = true) {
      this.core.call('texts', [tag]);
      phrases = this.core.json();
      language = tag;
      if (keep) {
        try { localStorage.setItem(STORAGE_KEY, tag); } catch { /* not kept, still used */ }
      }
      fillTemplate();
      for (const listener of listeners) listener(tag);
    },
    language() { return language; },
    // Calls `listener(tag)` after every change of language, for texts a script wrote.
    onChange(listener) { listeners.push(listener); },
    phrase(id) { return Object.hasOwn(phrases, id) ? phrases[id] : id; },
    // Numbers as the chosen language writes them, by the core's one formatting.
    count(n) { this.core.call('format_count', [], [n]); return this.core.text(); },
    decimal(value, decimals) { this.core.call('format_decimal', [], [value, decimals]); return this.core.text(); },
    percent(share, decimals) { this.core.call('format_percent', [], [share, decimals]); return this.core.text(); },
    fillTemplate,
  };
})();

// The text of `id` with its places %1, %2, ... filled with `values`; "%%" is one "%".
function t(id, ...values) {
  return Texts.phrase(id).replace(/%(%|[1-9])/g, (whole, place) =>
    place === '%' ? '%' : String(values[Number(place) - 1] ?? ''));
}
