// The tab "Anleitung": the guide with the lesson plan, the window's too (lesson/help.h), in the
// language chosen on the page.
/* exported Guide */
const Guide = (() => {
  let core = null;
  let shownIn = null;  // the language the guide was last filled in

  function fill() {
    core.call('guide_html');
    // The guide is the program's own text, from inside the module.
    document.getElementById('guideText').innerHTML = core.text();
  }

  return {
    init(theCore) {
      core = theCore;
      /* global Texts */
      Texts.onChange((tag) => { if (shownIn !== null && shownIn !== tag) { shownIn = tag; fill(); } });
    },
    show() {
      if (shownIn !== Texts.language()) {
        shownIn = Texts.language();
        fill();
      }
    },
  };
})();
