/*
 * Maps the context numbers that windows ask help for to page names of the book by scanning a fixed
 * table in order.
 */
#include "helptopics.h"

#include "ui/helprequester.h"

using namespace Qt::StringLiterals;

QList<HelpTopics::Topic> HelpTopics::all()
{
    return {
        {HelpRequester::HowToPlayTopic, u"howtoplay.html"_s},
        {HelpRequester::TechnicalSupportTopic, u"support.html"_s},
        {HelpRequester::WordListEditorTopic, u"editor.html"_s},
        {HelpRequester::WordTransferTopic, u"transfer.html"_s},
        {HelpRequester::ArithmeticListsTopic, u"arithmetic.html"_s},
    };
}

QString HelpTopics::pageForContext(int context)
{
    // The first row with a matching number wins if two rows share one.
    for (const Topic &topic : all()) {
        if (topic.context == context)
            return topic.page;
    }
    return {};
}
